<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/UF_About.ui" line="+15"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Velumar is a trademark of Velumar Software.
Quorvel is a trademark of Velumar Software.
Other names are trademarks of their owners.</source>
        <translation>Velumar è un marchio di Velumar Software.
Quorvel è un marchio di Velumar Software.
Gli altri nomi sono marchi dei rispettivi proprietari.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>By Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</source>
        <translation>Di Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Visit the Velumar web site: www.velumar.example</source>
        <translation>Visita il sito web di Velumar: www.velumar.example</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <location filename="../src/destinations/Destination.cpp" line="+9"/>
        <source>Event receiver</source>
        <translation>Ricevitore di eventi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTTP GET</source>
        <translation>Richiesta HTTP GET</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icecast</source>
        <translation>Server Icecast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 1</source>
        <translation>Server Shoutcast 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 2</source>
        <translation>Server Shoutcast 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web hook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now-playing file</source>
        <translation>File «In onda ora»</translation>
    </message>
</context>
<context>
    <name>DestinationEditDialog</name>
    <message>
        <location filename="../src/ui/DestinationEditDialog.cpp" line="+81"/>
        <source>New destination</source>
        <translation>Nuova destinazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination: %1</source>
        <translation>Destinazione: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On: songs go to this destination</source>
        <translation>&amp;Attiva: i brani vanno a questa destinazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mount:</source>
        <translation>Punto di &amp;mount:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stream id:</source>
        <translation>I&amp;D dello stream:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User:</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows-1252 (ANSI)</source>
        <translation>Windows-1252 (ANSI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Characters:</source>
        <translation>&amp;Codifica:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A&amp;rtist/song separator:</source>
        <translation>Se&amp;paratore artista/brano:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system&apos;s certificates alone</source>
        <translation>solo i certificati del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A PEM file with the authority that signed the server&apos;s certificate, trusted beside the system&apos;s</source>
        <translation>Un file PEM con l&apos;autorità che ha firmato il certificato del server, considerata attendibile oltre a quelle del sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate authorit&amp;y file:</source>
        <translation>File dell’autorit&amp;à di certificazione:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Browse...</source>
        <translation>Sfogl&amp;ia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the file</source>
        <translation>Cerca il file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form (URL-encoded)</source>
        <translation>Modulo (codificato URL)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Body format:</source>
        <translation>&amp;Formato del corpo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty sends the format&apos;s default. {title}, {artist}, {song} and {time} are replaced, each escaped for the format.</source>
        <translation>Vuoto invia il predefinito del formato. {title}, {artist}, {song} e {time} vengono sostituiti, ciascuno con l’escape del formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Body &amp;template:</source>
        <translation>&amp;Modello del corpo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One header a line, as Name: value. {password} is replaced by the password.</source>
        <translation>Un’intestazione per riga, come Nome: valore. {password} viene sostituito dalla password.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Header lines:</source>
        <translation>Intesta&amp;zioni:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> songs</source>
        <translation> brani</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The songs before the one on the air that the file lists; 0: that one alone</source>
        <translation>I brani prima di quello in onda che il file elenca; 0: solo quello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History:</source>
        <translation>&amp;Cronologia:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One pattern a line, matched against the title without regard to case: * is any run of characters and ? one character; a pattern between slashes is a regular expression.</source>
        <translation>Uno schema per riga, confrontato con il titolo senza distinguere maiuscole e minuscole: * è una sequenza qualsiasi di caratteri e ? un carattere; uno schema tra barre è un’espressione regolare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sk&amp;ip rules:</source>
        <translation>Regole per sa&amp;ltare:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send nothing, keep the last title</source>
        <translation>Non inviare nulla, tenere l’ultimo titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the replacement</source>
        <translation>Invia il sostituto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Matchin&amp;g titles:</source>
        <translation>Titoli corrispond&amp;enti:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio Nord - the best of the north</source>
        <translation>Radio Nord - il meglio del nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;eplacement:</source>
        <translation>&amp;Sostituto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>How long after it was read each title goes out</source>
        <translation>Quanto tempo dopo la lettura parte ogni titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Ritardo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No two updates closer than this; the newest title goes out at its end</source>
        <translation>Mai due aggiornamenti più vicini di così; il titolo più recente parte alla fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Least interval:</source>
        <translation>Intervall&amp;o minimo:</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>File for the title</source>
        <translation>File per il titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give the destination a name.</source>
        <translation>Dai un nome alla destinazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the receiver&apos;s host, for example http://localhost.</source>
        <translation>Inserisci l&apos;host del ricevitore, per esempio http://localhost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Inserisci una porta da 1 a 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an address that begins with http:// or https://, with a host.</source>
        <translation>Inserisci un indirizzo che inizi con http:// o https://, con un host.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The address needs {title}, {artist} or {song} where the song goes.</source>
        <translation>L&apos;indirizzo ha bisogno di {title}, {artist} o {song} dove va il brano.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server&apos;s address, for example http://localhost:8000.</source>
        <translation>Inserisci l&apos;indirizzo del server, per esempio http://localhost:8000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the mount point, beginning with /, for example /live.</source>
        <translation>Inserisci il punto di mount, che inizia con /, per esempio /live.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the server&apos;s password.</source>
        <translation>Inserisci la password del server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the file the title is written to.</source>
        <translation>Inserisci il file in cui viene scritto il titolo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the web hook&apos;s address, beginning with http:// or https://, with a host.</source>
        <translation>Inserisci l&apos;indirizzo del webhook, che inizi con http:// o https://, con un host.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Body template: %1</source>
        <translation>Modello del corpo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header line %1: %2</source>
        <translation>Intestazione %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the file the songs are written to.</source>
        <translation>Inserisci il file in cui vengono scritti i brani.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header lines: %1 at most, not %2.</source>
        <translation>Intestazioni: al massimo %1, non %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip rules: %1 at most, not %2.</source>
        <translation>Regole per saltare: al massimo %1, non %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip rules: %1</source>
        <translation>Regole per saltare: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the text that goes out instead of a title that matches a skip rule.</source>
        <translation>Inserisci il testo che parte al posto di un titolo che corrisponde a una regola per saltare.</translation>
    </message>
</context>
<context>
    <name>DestinationsDialog</name>
    <message>
        <location filename="../src/ui/DestinationsDialog.cpp" line="+41"/>
        <location line="+7"/>
        <source>Destinations</source>
        <translation>Destinazioni</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Destinations beside the receiver of the main window:</source>
        <translation>&amp;Destinazioni oltre al ricevitore della finestra principale:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last result</source>
        <translation>Ultimo risultato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sends the current song through the selected destination&apos;s rules now (Ctrl+T)</source>
        <translation>Invia ora il brano attuale con le regole della destinazione scelta (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Nothing sent yet</source>
        <translation>Ancora nulla inviato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped by a rule</source>
        <translation>Saltato per una regola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Remove the destination &quot;%1&quot;?</source>
        <translation>Rimuovere la destinazione «%1»?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DestinationsSummary</name>
    <message>
        <location filename="../src/destinations/DestinationsOverview.cpp" line="+27"/>
        <source>%1 of %2 failing</source>
        <translation>%1 di %2 con errori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 destination on</source>
        <translation>1 destinazione attiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations on</source>
        <translation>%1 destinazioni attive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 destination OK</source>
        <translation>1 destinazione OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations OK</source>
        <translation>%1 destinazioni OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 destinations failing: %3</source>
        <translation>%1 di %2 destinazioni con errori: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/DestinationsSummary.cpp" line="+44"/>
        <source>Destinations: %1</source>
        <translation>Destinazioni: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destinations: all delivering again</source>
        <translation>Destinazioni: tutte consegnano di nuovo</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/ui/ErrorGuard.h" line="+30"/>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>MetricsFileDialog</name>
    <message>
        <location filename="../src/ui/MetricsFileDialog.cpp" line="+13"/>
        <location line="+6"/>
        <source>Metrics file</source>
        <translation>File delle metriche</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Metrics file:</source>
        <translation>File delle &amp;metriche:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metrics files (*.prom);;All files (*)</source>
        <translation>File delle metriche (*.prom);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty: none. The exporters&apos; textfile collectors read the files ending in .prom in their folder. Save Settings keeps it.</source>
        <translation>Vuoto: nessuno. I collettori textfile degli exporter leggono i file che terminano in .prom nella loro cartella. «Salva impostazioni» lo conserva.</translation>
    </message>
</context>
<context>
    <name>StatusNotices</name>
    <message>
        <location filename="../src/ui/StatusNotices.cpp" line="+45"/>
        <source>same song, not sent again</source>
        <translation>stesso brano, non inviato di nuovo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>neutral</source>
        <translation>neutro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>song file missing</source>
        <translation>file del brano mancante</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="+224"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+44"/>
        <source>ERROR: Invalid Host Name!</source>
        <translation>ERRORE: nome host non valido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Invalid Port Number!</source>
        <translation>ERRORE: numero di porta non valido!</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Sending empty DJ Message</source>
        <translation>ERRORE: il messaggio del DJ è vuoto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last Update %1</source>
        <translation>Ultimo aggiornamento: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="+82"/>
        <source>Configuration data saved!</source>
        <translation>Impostazioni salvate!</translation>
    </message>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="-193"/>
        <source>ERROR: Test Failed!</source>
        <translation>ERRORE: test non riuscito!</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Waiting for current song change</source>
        <translation>In attesa del cambio di brano</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>ERROR: CurrentSong.txt not exist!</source>
        <translation>ERRORE: CurrentSong.txt non esiste!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR: CurrentSong.txt not found!</source>
        <translation>ERRORE: CurrentSong.txt non trovato!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped by User</source>
        <translation>Fermato dall’utente</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>%1 not found!</source>
        <translation>%1 non trovato!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 acess denied!</source>
        <translation>%1: accesso negato!</translation>
    </message>
    <message>
        <location filename="../src/events/HttpGet.cpp" line="+16"/>
        <source>ERROR: Connection failed!</source>
        <translation>ERRORE: connessione non riuscita!</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name not found</source>
        <translation>nome non trovato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused</source>
        <translation>rifiutata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unreachable</source>
        <translation>non raggiungibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time-out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reset</source>
        <translation>reimpostata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed</source>
        <translation>chiusa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>respinta</translation>
    </message>
    <message>
        <location filename="../src/watch/UP_NotifyFile.h" line="+14"/>
        <source>File to watch doesn&apos;t exist</source>
        <translation>Il file da sorvegliare non esiste</translation>
    </message>
    <message>
        <location filename="../src/destinations/BodyTemplate.cpp" line="+40"/>
        <source>%1 (at character %2)</source>
        <translation>%1 (al carattere %2)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The brace is not closed: a placeholder is %1</source>
        <translation>La parentesi graffa non è chiusa: un segnaposto è %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>{%1} is not a placeholder: use %2</source>
        <translation>{%1} non è un segnaposto: usa %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{password} cannot go into a body, only into a header line or the address</source>
        <translation>{password} non può andare nel corpo, solo in un’intestazione o nell’indirizzo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A header line is &quot;Name: value&quot;: no &quot;:&quot;</source>
        <translation>Un’intestazione è &quot;Nome: valore&quot;: manca &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The header line has no name before &quot;:&quot;</source>
        <translation>L’intestazione non ha un nome prima di &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A header&apos;s name is letters, digits and -!#$%&amp;&apos;*+.^_`|~ alone</source>
        <translation>Il nome di un’intestazione contiene solo lettere, cifre e -!#$%&amp;&apos;*+.^_`|~</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is set by the request itself</source>
        <translation>%1 è impostato dalla richiesta stessa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A header&apos;s value holds no control character</source>
        <translation>Il valore di un’intestazione non può contenere caratteri di controllo</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationRequest.cpp" line="+31"/>
        <source>not a valid URL</source>
        <translation>non è un URL valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not an http or https URL</source>
        <translation>non è un URL http o https</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no host in the URL</source>
        <translation>non ha un host nell’URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template</source>
        <translation>Il modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address</source>
        <translation>L’indirizzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address</source>
        <translation>L’indirizzo del server</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is wrong: %2</source>
        <translation>%1 è errato: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The body template is wrong: %1</source>
        <translation>Il modello del corpo è errato: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Header line %1 is wrong: %2</source>
        <translation>L’intestazione %1 è errata: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Header line %1 (%2) holds a line break or another control character once filled in: not sent</source>
        <translation>L’intestazione %1 (%2), una volta compilata, contiene un a capo o un altro carattere di controllo: non inviata</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No file is named</source>
        <translation>Nessun file indicato</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Unknown kind of destination</source>
        <translation>Tipo di destinazione sconosciuto</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationSettings.cpp" line="+109"/>
        <source>&quot;%1&quot; is not a valid destination id</source>
        <translation>&quot;%1&quot; non è un identificativo di destinazione valido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The destination id &quot;%1&quot; is used twice</source>
        <translation>L’identificativo di destinazione &quot;%1&quot; è usato due volte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1, %2: %3</source>
        <translation>Destinazione %1, %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>delay</source>
        <translation>il ritardo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>least interval</source>
        <translation>l’intervallo minimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history</source>
        <translation>la cronologia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of skip rules</source>
        <translation>il numero di regole per saltare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of header lines</source>
        <translation>il numero di intestazioni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Destination %1: the %2 %3 is not within %4 to %5</source>
        <translation>Destinazione %1: %2 (%3) non è tra %4 e %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Destination %1: %2 is %3, but %4 is missing or empty</source>
        <translation>Destinazione %1: %2 è %3, ma %4 manca o è vuoto</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Destination %1: &quot;%2&quot; is not %3</source>
        <translation>Destinazione %1: &quot;%2&quot; non è %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Destination %1: &quot;%2&quot; is not a kind of destination</source>
        <translation>Destinazione %1: &quot;%2&quot; non è un tipo di destinazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1: the stream id %2 is not 1 or more</source>
        <translation>Destinazione %1: l’ID dello stream %2 non è 1 o più</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Destination %1: &quot;%2&quot; is not a charset</source>
        <translation>Destinazione %1: &quot;%2&quot; non è un set di caratteri</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1 (destination %2, &quot;%3&quot;, left off and kept in the file as it is)</source>
        <translation>%1 (destinazione %2, &quot;%3&quot;, tralasciata e conservata così com’è nel file)</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationState.cpp" line="+17"/>
        <source>%1, next try in %2</source>
        <translation>%1, prossimo tentativo tra %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting until %1</source>
        <translation>In attesa fino alle %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+20"/>
        <location filename="../src/destinations/HttpTransport.cpp" line="+61"/>
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for its password</source>
        <translation>In attesa della sua password</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Rule %1 gave up on the title (its match limit), taken as a match</source>
        <translation>La regola %1 ha rinunciato sul titolo (il suo limite di confronto), considerata una corrispondenza</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Skipped by rule %1</source>
        <translation>Saltato per la regola %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Not delivered: %1</source>
        <translation>Non consegnato: %1</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>%1, retry %2 under way</source>
        <translation>%1, tentativo %2 in corso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, sending again</source>
        <translation>%1, nuovo invio in corso</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Replaced by rule %1</source>
        <translation>Sostituito per la regola %1</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+11"/>
        <source>No receiver (%1)</source>
        <translation>Nessun ricevitore (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered &quot;%1&quot;</source>
        <translation>Il ricevitore ha risposto &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered HTTP %1 (%2)</source>
        <translation>Il ricevitore ha risposto HTTP %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request failed (%1)</source>
        <translation>La richiesta non è riuscita (%1)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Writing the file did not end within %1 s</source>
        <translation>La scrittura del file non è terminata entro %1 s</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stopped before an answer</source>
        <translation>fermato prima di una risposta</translation>
    </message>
    <message>
        <location filename="../src/destinations/HttpTransport.cpp" line="-11"/>
        <source>Certificate error: %1</source>
        <translation>Errore del certificato: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wrong user name or password (%1)</source>
        <translation>Nome utente o password errati (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error (%1)</source>
        <translation>Errore del server (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused (%1)</source>
        <translation>Rifiutato (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host not found</source>
        <translation>Host non trovato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer in time</source>
        <translation>Nessuna risposta in tempo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No answer in time (none complete within %1)</source>
        <translation>Nessuna risposta in tempo (nessuna completa entro %1)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>No certificate in &quot;%1&quot;</source>
        <translation>Nessun certificato in &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This build has no TLS</source>
        <translation>Questa versione non ha TLS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server&apos;s answer passed %1 MiB, not read further</source>
        <translation>La risposta del server ha superato %1 MiB, non letta oltre</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More than %1 redirects, not followed further: %2</source>
        <translation>Più di %1 reindirizzamenti, non seguiti oltre: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected to an address that is not http or https, not followed: %1</source>
        <translation>Reindirizzato a un indirizzo né http né https, non seguito: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected from https down to http, not followed: %1</source>
        <translation>Reindirizzato da https a http, non seguito: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redirected to another server, not followed (the password goes only to %1): %2</source>
        <translation>Reindirizzato a un altro server, non seguito (la password va solo a %1): %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Redirected to another server, not followed (the hook&apos;s header lines go only to %1): %2</source>
        <translation>Reindirizzato a un altro server, non seguito (le intestazioni del webhook vanno solo a %1): %2</translation>
    </message>
    <message>
        <location filename="../src/destinations/SkipRules.cpp" line="+64"/>
        <source>Rule %1: %2</source>
        <translation>Regola %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rule %1: %2 at position %3</source>
        <translation>Regola %1: %2 alla posizione %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the pattern is empty</source>
        <translation>il modello è vuoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pattern is longer than %1 characters</source>
        <translation>il modello è più lungo di %1 caratteri</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>half a surrogate pair</source>
        <translation>metà di una coppia surrogata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings of the engine&apos;s limits and speed are not allowed</source>
        <translation>le impostazioni dei limiti e della velocità del motore non sono consentite</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;: its folder does not exist</source>
        <translation>Impossibile scrivere &quot;%1&quot;: la sua cartella non esiste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write &quot;%1&quot;: it is a folder</source>
        <translation>Impossibile scrivere &quot;%1&quot;: è una cartella</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write &quot;%1&quot;: it is not a regular file (a pipe or a device)</source>
        <translation>Impossibile scrivere &quot;%1&quot;: non è un file normale (una pipe o un dispositivo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>Impossibile scrivere &quot;%1&quot;: il file è di sola lettura</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write &quot;%1&quot;: its folder cannot be written (%2)</source>
        <translation>Impossibile scrivere &quot;%1&quot;: non si può scrivere nella sua cartella (%2)</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter_posix.cpp" line="+27"/>
        <location filename="../src/settings/AtomicFile_posix.cpp" line="+29"/>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+21"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the symbolic link &quot;%1&quot; belongs to another user (uid %2) in a sticky folder that anyone may write to, and is not followed</source>
        <translation>il collegamento simbolico &quot;%1&quot; appartiene a un altro utente (uid %2) in una cartella sticky in cui chiunque può scrivere, e non viene seguito</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>more than %1 symbolic links lead to the file</source>
        <translation>più di %1 collegamenti simbolici portano al file</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceShell.cpp" line="+34"/>
        <source>names no receiver (Host is empty)</source>
        <translation>non indica alcun ricevitore (Host è vuoto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>names no receiver (Port is empty)</source>
        <translation>non indica alcun ricevitore (Port è vuoto)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>names no song file (TextFile is empty)</source>
        <translation>non indica alcun file del brano (TextFile è vuoto)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>names a receiver that cannot be sent to (Host &quot;%1&quot; is no http:// address with a host name)</source>
        <translation>indica un ricevitore a cui non si può inviare (Host &quot;%1&quot; non è un indirizzo http:// con un nome host)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>names a receiver that cannot be sent to (Port %1 is not between 1 and 65535)</source>
        <translation>indica un ricevitore a cui non si può inviare (Port %1 non è tra 1 e 65535)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Song file %1 not found</source>
        <translation>File del brano %1 non trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song file %1 not found: no such folder</source>
        <translation>File del brano %1 non trovato: la cartella non esiste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song file %1 cannot be read (access denied)</source>
        <translation>Il file del brano %1 non può essere letto (accesso negato)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Settings file %1 not found: write it with the window&apos;s File &gt; Save Settings</source>
        <translation>File delle impostazioni %1 non trovato: scrivilo con File &gt; Salva impostazioni della finestra</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings file %1 cannot be read: %2</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings file %1 %2</source>
        <translation>Il file delle impostazioni %1 %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings refused: %1; the settings in force stay</source>
        <translation>Impostazioni rifiutate: %1; restano le impostazioni in vigore</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceStatus.cpp" line="+24"/>
        <source>%1: skip rule does not parse: %2</source>
        <translation>%1: una regola per saltare non è valida: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination not read: %1</source>
        <translation>Destinazione non letta: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metrics file not written: %1</source>
        <translation>File delle metriche non scritto: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/UC_XMLConfig.cpp" line="+73"/>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <location filename="../src/settings/XMLDocument.cpp" line="+28"/>
        <source>Document is empty</source>
        <translation>Il documento è vuoto</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1<byte value="xd"/>
Line: %2<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
Riga: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>&quot;%1&quot; is not a valid name for a settings file</source>
        <translation>&quot;%1&quot; non è un nome valido per un file delle impostazioni</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file is larger than %1 MB</source>
        <translation>Il file delle impostazioni è più grande di %1 MB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Entity declarations are not allowed in a settings file</source>
        <translation>Le dichiarazioni di entità non sono consentite in un file delle impostazioni</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The settings could not be converted to %1</source>
        <translation>Non è stato possibile convertire le impostazioni in %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The value of %1 in %2 holds a character that a settings file cannot store</source>
        <translation>Il valore di %1 in %2 contiene un carattere che un file delle impostazioni non può memorizzare</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile.cpp" line="+36"/>
        <source>Cannot create the folder &quot;%1&quot; for &quot;%2&quot;: %3</source>
        <translation>Impossibile creare la cartella &quot;%1&quot; per &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2<byte value="xd"/>
The new contents are kept in &quot;%3&quot;.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2<byte value="xd"/>
Il nuovo contenuto è conservato in &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../src/settings/OwnerOnlyFile_posix.cpp" line="+20"/>
        <location filename="../src/settings/OwnerOnlyFile_windows.cpp" line="+21"/>
        <source>Cannot make &quot;%1&quot; private to its owner: %2</source>
        <translation>Impossibile rendere &quot;%1&quot; privato per il suo proprietario: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <location filename="../src/ui/FileNameEdit.cpp" line="+44"/>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>TFormQuorvel</name>
    <message>
        <location filename="../src/ui/UF_Quorvel.ui" line="+12"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto start on load</source>
        <translation>Avvia all’apertura</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>DJ Send Message</source>
        <translation>Invia messaggio DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ message</source>
        <translation>Messaggio DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;CurrentSong.txt&apos; File</source>
        <translation>File «CurrentSong.txt»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Current Song Text</source>
        <translation>Testo del brano attuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current song text</source>
        <translation>Testo del brano attuale</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+26"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+150"/>
        <source>Start Auto Update</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Adaptor</source>
        <translation>Prova adattatore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salva impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Destinations...</source>
        <translation>&amp;Destinazioni...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Metrics file...</source>
        <translation>File delle &amp;metriche...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide window</source>
        <translation>&amp;Nascondi finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_Quorvel.cpp" line="+77"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-81"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="-6"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+81"/>
        <source>Stop Auto Update</source>
        <translation>Ferma aggiornamento</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+64"/>
        <source>Stop Adaptor</source>
        <translation>Ferma adattatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Adaptor</source>
        <translation>Avvia adattatore</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelDestinations.cpp" line="+58"/>
        <source>Destinations in &quot;%1&quot; not read:<byte value="xd"/>
%2</source>
        <translation>Destinazioni in «%1» non lette:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-101"/>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+1"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="-11"/>
        <source>Settings file &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>File delle impostazioni «%1»:<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
