; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts in each language it speaks (UTF-8; NSIS's own pages come with NSIS).
; A language added here is also added with MUI_LANGUAGE in NSIS.template.in; a text missing in
; one of them stops the build. The menu entries named are the program's own, as it shows them
; in that language; Retry and Cancel are Windows' buttons in the same language.

LangString VelumarAutostart ${LANG_ENGLISH} "Start Velumar when I sign in"
LangString VelumarAutostart ${LANG_GERMAN} "Velumar bei der Anmeldung starten"
LangString VelumarAutostart ${LANG_SPANISH} "Iniciar Velumar al iniciar sesión"
LangString VelumarAutostart ${LANG_FRENCH} "Démarrer Velumar à l'ouverture de session"
LangString VelumarAutostart ${LANG_ITALIAN} "Avvia Velumar all'accesso"
LangString VelumarAutostart ${LANG_PORTUGUESEBR} "Iniciar o Velumar ao entrar"

LangString VelumarRunning ${LANG_ENGLISH} \
  "Velumar is running. Close it (File > Exit, or Exit in its tray menu), then click Retry.$\n$\nCancel leaves everything as it is."
LangString VelumarRunning ${LANG_GERMAN} \
  "Velumar läuft. Beenden Sie es (Datei > Beenden, oder Beenden in seinem Menü im Infobereich) und klicken Sie dann auf Wiederholen.$\n$\nAbbrechen lässt alles, wie es ist."
LangString VelumarRunning ${LANG_SPANISH} \
  "Velumar se está ejecutando. Ciérrelo (Archivo > Salir, o Salir en su menú del área de notificación) y haga clic en Reintentar.$\n$\nCancelar deja todo como está."
LangString VelumarRunning ${LANG_FRENCH} \
  "Velumar est en cours d'exécution. Fermez-le (Fichier > Quitter, ou Quitter dans son menu de la zone de notification), puis cliquez sur Réessayer.$\n$\nAnnuler laisse tout en l'état."
LangString VelumarRunning ${LANG_ITALIAN} \
  "Velumar è in esecuzione. Chiudilo (File > Esci, oppure Esci nel suo menu dell'area di notifica), poi fai clic su Riprova.$\n$\nAnnulla lascia tutto com'è."
LangString VelumarRunning ${LANG_PORTUGUESEBR} \
  "O Velumar está em execução. Feche-o (Arquivo > Sair, ou Sair no menu dele na área de notificação) e clique em Repetir.$\n$\nCancelar deixa tudo como está."

; $1 is the value given.
LangString VelumarAutostartValue ${LANG_ENGLISH} "/AUTOSTART= takes yes or no, not $\"$1$\"."
LangString VelumarAutostartValue ${LANG_GERMAN} "/AUTOSTART= nimmt yes oder no, nicht $\"$1$\"."
LangString VelumarAutostartValue ${LANG_SPANISH} "/AUTOSTART= admite yes o no, no $\"$1$\"."
LangString VelumarAutostartValue ${LANG_FRENCH} "/AUTOSTART= accepte yes ou no, pas $\"$1$\"."
LangString VelumarAutostartValue ${LANG_ITALIAN} "/AUTOSTART= accetta yes o no, non $\"$1$\"."
LangString VelumarAutostartValue ${LANG_PORTUGUESEBR} "/AUTOSTART= aceita yes ou no, não $\"$1$\"."

; The shortcuts' description (their tooltip), as the Linux desktop file's Comment.
LangString VelumarComment ${LANG_ENGLISH} "Send the song on the air to an event receiver"
LangString VelumarComment ${LANG_GERMAN} "Den laufenden Titel an einen Ereignisempfänger senden"
LangString VelumarComment ${LANG_SPANISH} "Enviar la canción que suena a un receptor de eventos"
LangString VelumarComment ${LANG_FRENCH} "Envoyer le titre à l'antenne à un récepteur d'événements"
LangString VelumarComment ${LANG_ITALIAN} "Inviare il brano in onda a un ricevitore di eventi"
LangString VelumarComment ${LANG_PORTUGUESEBR} "Enviar a música no ar para um receptor de eventos"
