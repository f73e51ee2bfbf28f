<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/UF_About.ui" line="+15"/>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Velumar est une marque de Velumar Software.
Quorvel est une marque de Velumar Software.
Les autres noms sont des marques de leurs propriétaires.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>By Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</source>
        <translation>Par Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Visit the Velumar web site: www.velumar.example</source>
        <translation>Visitez le site web de Velumar : www.velumar.example</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <location filename="../src/destinations/Destination.cpp" line="+9"/>
        <source>Event receiver</source>
        <translation>Récepteur d&apos;événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTTP GET</source>
        <translation>Requête HTTP GET</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icecast</source>
        <translation>Serveur Icecast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 1</source>
        <translation>Serveur Shoutcast 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 2</source>
        <translation>Serveur Shoutcast 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web hook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now-playing file</source>
        <translation>Fichier « En cours de diffusion »</translation>
    </message>
</context>
<context>
    <name>DestinationEditDialog</name>
    <message>
        <location filename="../src/ui/DestinationEditDialog.cpp" line="+81"/>
        <source>New destination</source>
        <translation>Nouvelle destination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination: %1</source>
        <translation>Destination : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On: songs go to this destination</source>
        <translation>&amp;Actif : les titres vont à cette destination</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Address:</source>
        <translation>Adr&amp;esse :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mount:</source>
        <translation>Point de &amp;montage :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stream id:</source>
        <translation>&amp;ID du flux :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe :</translation>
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
        <translation>&amp;Codage :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A&amp;rtist/song separator:</source>
        <translation>S&amp;éparateur artiste/titre :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system&apos;s certificates alone</source>
        <translation>seulement les certificats du système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A PEM file with the authority that signed the server&apos;s certificate, trusted beside the system&apos;s</source>
        <translation>Un fichier PEM avec l&apos;autorité qui a signé le certificat du serveur, approuvée en plus de celles du système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate authorit&amp;y file:</source>
        <translation>Fichier de l’aut&amp;orité de certification :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the file</source>
        <translation>Rechercher le fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form (URL-encoded)</source>
        <translation>Formulaire (encodé URL)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Body format:</source>
        <translation>&amp;Format du corps :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty sends the format&apos;s default. {title}, {artist}, {song} and {time} are replaced, each escaped for the format.</source>
        <translation>Vide : le modèle par défaut du format. {title}, {artist}, {song} et {time} sont remplacés, chacun échappé pour le format.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Body &amp;template:</source>
        <translation>&amp;Modèle du corps :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One header a line, as Name: value. {password} is replaced by the password.</source>
        <translation>Un en-tête par ligne, sous la forme Nom: valeur. {password} est remplacé par le mot de passe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Header lines:</source>
        <translation>En-t&amp;êtes :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> songs</source>
        <translation> titres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The songs before the one on the air that the file lists; 0: that one alone</source>
        <translation>Les titres avant celui à l’antenne que le fichier liste ; 0 : celui-là seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History:</source>
        <translation>&amp;Historique :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One pattern a line, matched against the title without regard to case: * is any run of characters and ? one character; a pattern between slashes is a regular expression.</source>
        <translation>Un motif par ligne, comparé au titre sans tenir compte de la casse : * est une suite quelconque de caractères et ? un caractère ; un motif entre barres obliques est une expression régulière.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sk&amp;ip rules:</source>
        <translation>Rè&amp;gles d’omission :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send nothing, keep the last title</source>
        <translation>Ne rien envoyer, garder le dernier titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the replacement</source>
        <translation>Envoyer le remplacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Matchin&amp;g titles:</source>
        <translation>Titres corre&amp;spondants :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio Nord - the best of the north</source>
        <translation>Radio Nord - le meilleur du nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;eplacement:</source>
        <translation>&amp;Remplacement :</translation>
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
        <translation>Combien de temps après sa lecture chaque titre part</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Délai :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No two updates closer than this; the newest title goes out at its end</source>
        <translation>Jamais deux mises à jour plus rapprochées ; le titre le plus récent part à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Least interval:</source>
        <translation>Intervalle minima&amp;l :</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>File for the title</source>
        <translation>Fichier pour le titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give the destination a name.</source>
        <translation>Donnez un nom à la destination.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the receiver&apos;s host, for example http://localhost.</source>
        <translation>Saisissez l&apos;hôte du récepteur, par exemple http://localhost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Saisissez un port de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an address that begins with http:// or https://, with a host.</source>
        <translation>Saisissez une adresse qui commence par http:// ou https://, avec un hôte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The address needs {title}, {artist} or {song} where the song goes.</source>
        <translation>L&apos;adresse a besoin de {title}, {artist} ou {song} là où va le titre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server&apos;s address, for example http://localhost:8000.</source>
        <translation>Saisissez l&apos;adresse du serveur, par exemple http://localhost:8000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the mount point, beginning with /, for example /live.</source>
        <translation>Saisissez le point de montage, commençant par /, par exemple /live.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the server&apos;s password.</source>
        <translation>Saisissez le mot de passe du serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the file the title is written to.</source>
        <translation>Saisissez le fichier dans lequel le titre est écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the web hook&apos;s address, beginning with http:// or https://, with a host.</source>
        <translation>Saisissez l&apos;adresse du webhook, commençant par http:// ou https://, avec un hôte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Body template: %1</source>
        <translation>Modèle du corps : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header line %1: %2</source>
        <translation>En-tête %1 : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the file the songs are written to.</source>
        <translation>Saisissez le fichier dans lequel les titres sont écrits.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header lines: %1 at most, not %2.</source>
        <translation>En-têtes : %1 au plus, pas %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip rules: %1 at most, not %2.</source>
        <translation>Règles d&apos;omission : %1 au plus, pas %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip rules: %1</source>
        <translation>Règles d&apos;omission : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the text that goes out instead of a title that matches a skip rule.</source>
        <translation>Saisissez le texte qui part à la place d&apos;un titre correspondant à une règle d&apos;omission.</translation>
    </message>
</context>
<context>
    <name>DestinationsDialog</name>
    <message>
        <location filename="../src/ui/DestinationsDialog.cpp" line="+41"/>
        <location line="+7"/>
        <source>Destinations</source>
        <translation>Destinations</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Destinations beside the receiver of the main window:</source>
        <translation>&amp;Destinations en plus du récepteur de la fenêtre principale :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last result</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sends the current song through the selected destination&apos;s rules now (Ctrl+T)</source>
        <translation>Envoie maintenant le titre en cours selon les règles de la destination choisie (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Nothing sent yet</source>
        <translation>Rien envoyé pour l’instant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivered</source>
        <translation>Livré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped by a rule</source>
        <translation>Omis par une règle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Remove the destination &quot;%1&quot;?</source>
        <translation>Supprimer la destination « %1 » ?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DestinationsSummary</name>
    <message>
        <location filename="../src/destinations/DestinationsOverview.cpp" line="+27"/>
        <source>%1 of %2 failing</source>
        <translation>%1 sur %2 en échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 destination on</source>
        <translation>1 destination active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations on</source>
        <translation>%1 destinations actives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 destination OK</source>
        <translation>1 destination OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations OK</source>
        <translation>%1 destinations OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 destinations failing: %3</source>
        <translation>%1 destinations sur %2 en échec : %3</translation>
    </message>
    <message>
        <location filename="../src/ui/DestinationsSummary.cpp" line="+44"/>
        <source>Destinations: %1</source>
        <translation>Destinations : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destinations: all delivering again</source>
        <translation>Destinations : toutes livrent à nouveau</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/ui/ErrorGuard.h" line="+30"/>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>MetricsFileDialog</name>
    <message>
        <location filename="../src/ui/MetricsFileDialog.cpp" line="+13"/>
        <location line="+6"/>
        <source>Metrics file</source>
        <translation>Fichier de métriques</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Metrics file:</source>
        <translation>Fichier de &amp;métriques :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metrics files (*.prom);;All files (*)</source>
        <translation>Fichiers de métriques (*.prom);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty: none. The exporters&apos; textfile collectors read the files ending in .prom in their folder. Save Settings keeps it.</source>
        <translation>Vide : aucun. Les collecteurs textfile des exporteurs lisent les fichiers en .prom de leur dossier. « Enregistrer les paramètres » le conserve.</translation>
    </message>
</context>
<context>
    <name>StatusNotices</name>
    <message>
        <location filename="../src/ui/StatusNotices.cpp" line="+45"/>
        <source>same song, not sent again</source>
        <translation>même titre, pas renvoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>song file missing</source>
        <translation>fichier du titre absent</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="+224"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+44"/>
        <source>ERROR: Invalid Host Name!</source>
        <translation>ERREUR : nom d’hôte non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Invalid Port Number!</source>
        <translation>ERREUR : numéro de port non valide !</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Sending empty DJ Message</source>
        <translation>ERREUR : le message DJ est vide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last Update %1</source>
        <translation>Dernière mise à jour : %1</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="+82"/>
        <source>Configuration data saved!</source>
        <translation>Paramètres enregistrés !</translation>
    </message>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="-193"/>
        <source>ERROR: Test Failed!</source>
        <translation>ERREUR : échec du test !</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Waiting for current song change</source>
        <translation>En attente du changement de titre</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>ERROR: CurrentSong.txt not exist!</source>
        <translation>ERREUR : CurrentSong.txt n’existe pas !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR: CurrentSong.txt not found!</source>
        <translation>ERREUR : CurrentSong.txt introuvable !</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped by User</source>
        <translation>Arrêté par l’utilisateur</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>%1 not found!</source>
        <translation>%1 introuvable !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 acess denied!</source>
        <translation>%1 : accès refusé !</translation>
    </message>
    <message>
        <location filename="../src/events/HttpGet.cpp" line="+16"/>
        <source>ERROR: Connection failed!</source>
        <translation>ERREUR : échec de la connexion !</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name not found</source>
        <translation>nom introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unreachable</source>
        <translation>injoignable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time-out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reset</source>
        <translation>réinitialisée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rejetée</translation>
    </message>
    <message>
        <location filename="../src/watch/UP_NotifyFile.h" line="+14"/>
        <source>File to watch doesn&apos;t exist</source>
        <translation>Le fichier à surveiller n’existe pas</translation>
    </message>
    <message>
        <location filename="../src/destinations/BodyTemplate.cpp" line="+40"/>
        <source>%1 (at character %2)</source>
        <translation>%1 (au caractère %2)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The brace is not closed: a placeholder is %1</source>
        <translation>L’accolade n’est pas fermée : un espace réservé est %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>{%1} is not a placeholder: use %2</source>
        <translation>{%1} n’est pas un espace réservé : utilisez %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{password} cannot go into a body, only into a header line or the address</source>
        <translation>{password} ne peut pas aller dans le corps, seulement dans un en-tête ou dans l’adresse</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A header line is &quot;Name: value&quot;: no &quot;:&quot;</source>
        <translation>Un en-tête s’écrit « Nom: valeur » : il manque « : »</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The header line has no name before &quot;:&quot;</source>
        <translation>L’en-tête n’a pas de nom avant « : »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A header&apos;s name is letters, digits and -!#$%&amp;&apos;*+.^_`|~ alone</source>
        <translation>Le nom d’un en-tête ne contient que des lettres, des chiffres et -!#$%&amp;&apos;*+.^_`|~</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is set by the request itself</source>
        <translation>%1 est défini par la requête elle-même</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A header&apos;s value holds no control character</source>
        <translation>La valeur d’un en-tête ne peut pas contenir de caractère de contrôle</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationRequest.cpp" line="+31"/>
        <source>not a valid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not an http or https URL</source>
        <translation>URL ni http ni https</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no host in the URL</source>
        <translation>aucun hôte dans l’URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template</source>
        <translation>Le modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address</source>
        <translation>L’adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address</source>
        <translation>L’adresse du serveur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is wrong: %2</source>
        <translation>%1 contient une erreur : %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The body template is wrong: %1</source>
        <translation>Le modèle du corps est incorrect : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Header line %1 is wrong: %2</source>
        <translation>L’en-tête %1 est incorrect : %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Header line %1 (%2) holds a line break or another control character once filled in: not sent</source>
        <translation>L’en-tête %1 (%2), une fois rempli, contient un saut de ligne ou un autre caractère de contrôle : non envoyé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No file is named</source>
        <translation>Aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Unknown kind of destination</source>
        <translation>Type de destination inconnu</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationSettings.cpp" line="+109"/>
        <source>&quot;%1&quot; is not a valid destination id</source>
        <translation>« %1 » n’est pas un identifiant de destination valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The destination id &quot;%1&quot; is used twice</source>
        <translation>L’identifiant de destination « %1 » est utilisé deux fois</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1, %2: %3</source>
        <translation>Destination %1, %2 : %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>delay</source>
        <translation>le délai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>least interval</source>
        <translation>l’intervalle minimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history</source>
        <translation>l’historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of skip rules</source>
        <translation>le nombre de règles d’omission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of header lines</source>
        <translation>le nombre d’en-têtes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Destination %1: the %2 %3 is not within %4 to %5</source>
        <translation>Destination %1 : %2 (%3) n’est pas compris entre %4 et %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Destination %1: %2 is %3, but %4 is missing or empty</source>
        <translation>Destination %1 : %2 vaut %3, mais %4 manque ou est vide</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Destination %1: &quot;%2&quot; is not %3</source>
        <translation>Destination %1 : « %2 » n’est pas %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Destination %1: &quot;%2&quot; is not a kind of destination</source>
        <translation>Destination %1 : « %2 » n’est pas un type de destination</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1: the stream id %2 is not 1 or more</source>
        <translation>Destination %1 : l’identifiant de flux %2 n’est pas supérieur ou égal à 1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Destination %1: &quot;%2&quot; is not a charset</source>
        <translation>Destination %1 : « %2 » n’est pas un jeu de caractères</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1 (destination %2, &quot;%3&quot;, left off and kept in the file as it is)</source>
        <translation>%1 (destination %2, « %3 », laissée de côté et gardée telle quelle dans le fichier)</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationState.cpp" line="+17"/>
        <source>%1, next try in %2</source>
        <translation>%1, prochain essai dans %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting until %1</source>
        <translation>En attente jusqu’à %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+20"/>
        <location filename="../src/destinations/HttpTransport.cpp" line="+61"/>
        <source>Delivered</source>
        <translation>Livré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for its password</source>
        <translation>En attente de son mot de passe</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Rule %1 gave up on the title (its match limit), taken as a match</source>
        <translation>La règle %1 a renoncé sur le titre (sa limite de correspondance), comptée comme correspondance</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Skipped by rule %1</source>
        <translation>Omis par la règle %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Not delivered: %1</source>
        <translation>Non livré : %1</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>%1, retry %2 under way</source>
        <translation>%1, nouvel essai %2 en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, sending again</source>
        <translation>%1, nouvel envoi en cours</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Replaced by rule %1</source>
        <translation>Remplacé par la règle %1</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+11"/>
        <source>No receiver (%1)</source>
        <translation>Aucun récepteur (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered &quot;%1&quot;</source>
        <translation>Le récepteur a répondu « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered HTTP %1 (%2)</source>
        <translation>Le récepteur a répondu HTTP %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request failed (%1)</source>
        <translation>La requête a échoué (%1)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Writing the file did not end within %1 s</source>
        <translation>L’écriture du fichier ne s’est pas terminée en %1 s</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stopped before an answer</source>
        <translation>arrêté avant une réponse</translation>
    </message>
    <message>
        <location filename="../src/destinations/HttpTransport.cpp" line="-11"/>
        <source>Certificate error: %1</source>
        <translation>Erreur de certificat : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wrong user name or password (%1)</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error (%1)</source>
        <translation>Erreur du serveur (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused (%1)</source>
        <translation>Refusé (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer in time</source>
        <translation>Pas de réponse à temps</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No answer in time (none complete within %1)</source>
        <translation>Pas de réponse à temps (aucune complète en %1)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>No certificate in &quot;%1&quot;</source>
        <translation>Aucun certificat dans « %1 »</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This build has no TLS</source>
        <translation>Cette version n’a pas TLS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server&apos;s answer passed %1 MiB, not read further</source>
        <translation>La réponse du serveur a dépassé %1 Mio, pas lue plus loin</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More than %1 redirects, not followed further: %2</source>
        <translation>Plus de %1 redirections, non suivies plus loin : %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected to an address that is not http or https, not followed: %1</source>
        <translation>Redirigé vers une adresse ni http ni https, non suivie : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected from https down to http, not followed: %1</source>
        <translation>Redirigé de https vers http, non suivie : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redirected to another server, not followed (the password goes only to %1): %2</source>
        <translation>Redirigé vers un autre serveur, non suivie (le mot de passe ne va qu’à %1) : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Redirected to another server, not followed (the hook&apos;s header lines go only to %1): %2</source>
        <translation>Redirigé vers un autre serveur, non suivie (les en-têtes du webhook ne vont qu’à %1) : %2</translation>
    </message>
    <message>
        <location filename="../src/destinations/SkipRules.cpp" line="+64"/>
        <source>Rule %1: %2</source>
        <translation>Règle %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rule %1: %2 at position %3</source>
        <translation>Règle %1 : %2 à la position %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the pattern is empty</source>
        <translation>le motif est vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pattern is longer than %1 characters</source>
        <translation>le motif dépasse %1 caractères</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>half a surrogate pair</source>
        <translation>une moitié de paire de substitution</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings of the engine&apos;s limits and speed are not allowed</source>
        <translation>les paramètres des limites et de la vitesse du moteur ne sont pas permis</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;: its folder does not exist</source>
        <translation>Impossible d’écrire « %1 » : son dossier n’existe pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write &quot;%1&quot;: it is a folder</source>
        <translation>Impossible d’écrire « %1 » : c’est un dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write &quot;%1&quot;: it is not a regular file (a pipe or a device)</source>
        <translation>Impossible d’écrire « %1 » : ce n’est pas un fichier ordinaire (un tube ou un périphérique)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>Impossible d’écrire « %1 » : le fichier est en lecture seule</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write &quot;%1&quot;: its folder cannot be written (%2)</source>
        <translation>Impossible d’écrire « %1 » : son dossier n’accepte pas l’écriture (%2)</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter_posix.cpp" line="+27"/>
        <location filename="../src/settings/AtomicFile_posix.cpp" line="+29"/>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+21"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the symbolic link &quot;%1&quot; belongs to another user (uid %2) in a sticky folder that anyone may write to, and is not followed</source>
        <translation>le lien symbolique « %1 » appartient à un autre utilisateur (uid %2) dans un dossier sticky où tout le monde peut écrire, et n’est pas suivi</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>more than %1 symbolic links lead to the file</source>
        <translation>plus de %1 liens symboliques mènent au fichier</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceShell.cpp" line="+34"/>
        <source>names no receiver (Host is empty)</source>
        <translation>n’indique aucun récepteur (Host est vide)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>names no receiver (Port is empty)</source>
        <translation>n’indique aucun récepteur (Port est vide)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>names no song file (TextFile is empty)</source>
        <translation>n’indique aucun fichier du titre (TextFile est vide)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>names a receiver that cannot be sent to (Host &quot;%1&quot; is no http:// address with a host name)</source>
        <translation>indique un récepteur auquel rien ne peut être envoyé (Host « %1 » n’est pas une adresse http:// avec un nom d’hôte)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>names a receiver that cannot be sent to (Port %1 is not between 1 and 65535)</source>
        <translation>indique un récepteur auquel rien ne peut être envoyé (Port %1 n’est pas entre 1 et 65535)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Song file %1 not found</source>
        <translation>Fichier du titre %1 introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song file %1 not found: no such folder</source>
        <translation>Fichier du titre %1 introuvable : le dossier n’existe pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song file %1 cannot be read (access denied)</source>
        <translation>Le fichier du titre %1 ne peut pas être lu (accès refusé)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Settings file %1 not found: write it with the window&apos;s File &gt; Save Settings</source>
        <translation>Fichier de paramètres %1 introuvable : écrivez-le avec Fichier &gt; Enregistrer les paramètres de la fenêtre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings file %1 cannot be read: %2</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings file %1 %2</source>
        <translation>Le fichier de paramètres %1 %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings refused: %1; the settings in force stay</source>
        <translation>Paramètres refusés : %1 ; les paramètres en vigueur restent</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceStatus.cpp" line="+24"/>
        <source>%1: skip rule does not parse: %2</source>
        <translation>%1 : une règle d’omission n’est pas valide : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination not read: %1</source>
        <translation>Destination non lue : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metrics file not written: %1</source>
        <translation>Fichier de métriques non écrit : %1</translation>
    </message>
    <message>
        <location filename="../src/settings/UC_XMLConfig.cpp" line="+73"/>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../src/settings/XMLDocument.cpp" line="+28"/>
        <source>Document is empty</source>
        <translation>Le document est vide</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1<byte value="xd"/>
Line: %2<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
Ligne : %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>&quot;%1&quot; is not a valid name for a settings file</source>
        <translation>« %1 » n’est pas un nom valide pour un fichier de paramètres</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file is larger than %1 MB</source>
        <translation>Le fichier de paramètres dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Entity declarations are not allowed in a settings file</source>
        <translation>Les déclarations d’entités ne sont pas permises dans un fichier de paramètres</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The settings could not be converted to %1</source>
        <translation>Les paramètres n’ont pas pu être convertis en %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The value of %1 in %2 holds a character that a settings file cannot store</source>
        <translation>La valeur de %1 dans %2 contient un caractère qu’un fichier de paramètres ne peut pas stocker</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile.cpp" line="+36"/>
        <source>Cannot create the folder &quot;%1&quot; for &quot;%2&quot;: %3</source>
        <translation>Impossible de créer le dossier « %1 » pour « %2 » : %3</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2<byte value="xd"/>
The new contents are kept in &quot;%3&quot;.</source>
        <translation>Impossible d’écrire « %1 » : %2<byte value="xd"/>
Le nouveau contenu est conservé dans « %3 ».</translation>
    </message>
    <message>
        <location filename="../src/settings/OwnerOnlyFile_posix.cpp" line="+20"/>
        <location filename="../src/settings/OwnerOnlyFile_windows.cpp" line="+21"/>
        <source>Cannot make &quot;%1&quot; private to its owner: %2</source>
        <translation>Impossible de rendre « %1 » privé à son propriétaire : %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <location filename="../src/ui/FileNameEdit.cpp" line="+44"/>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>TFormQuorvel</name>
    <message>
        <location filename="../src/ui/UF_Quorvel.ui" line="+12"/>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto start on load</source>
        <translation>Démarrer à l’ouverture</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>DJ Send Message</source>
        <translation>Envoyer un message DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ message</source>
        <translation>Message DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;CurrentSong.txt&apos; File</source>
        <translation>Fichier « CurrentSong.txt »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Current Song Text</source>
        <translation>Texte du titre en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current song text</source>
        <translation>Texte du titre en cours</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+26"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+150"/>
        <source>Start Auto Update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Adaptor</source>
        <translation>Tester l’adaptateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Settings</source>
        <translation>&amp;Enregistrer les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Destinations...</source>
        <translation>&amp;Destinations...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Metrics file...</source>
        <translation>Fichier de &amp;métriques...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide window</source>
        <translation>Ma&amp;squer la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_Quorvel.cpp" line="+77"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-81"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="-6"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+81"/>
        <source>Stop Auto Update</source>
        <translation>Arrêter la mise à jour</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+64"/>
        <source>Stop Adaptor</source>
        <translation>Arrêter l’adaptateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Adaptor</source>
        <translation>Démarrer l’adaptateur</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelDestinations.cpp" line="+58"/>
        <source>Destinations in &quot;%1&quot; not read:<byte value="xd"/>
%2</source>
        <translation>Destinations de « %1 » non lues :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-101"/>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="-11"/>
        <source>Settings file &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Fichier de paramètres « %1 » :<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
