<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/UF_About.ui" line="+15"/>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Velumar ist eine Marke von Velumar Software.
Quorvel ist eine Marke von Velumar Software.
Andere Namen sind Marken ihrer Inhaber.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>By Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</source>
        <translation>Von Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Visit the Velumar web site: www.velumar.example</source>
        <translation>Besuchen Sie die Website von Velumar: www.velumar.example</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <location filename="../src/destinations/Destination.cpp" line="+9"/>
        <source>Event receiver</source>
        <translation>Ereignisempfänger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTTP GET</source>
        <translation>HTTP-GET</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icecast</source>
        <translation>Icecast-Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 1</source>
        <translation>Shoutcast-1-Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 2</source>
        <translation>Shoutcast-2-Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web hook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now-playing file</source>
        <translation>Datei „Jetzt läuft“</translation>
    </message>
</context>
<context>
    <name>DestinationEditDialog</name>
    <message>
        <location filename="../src/ui/DestinationEditDialog.cpp" line="+81"/>
        <source>New destination</source>
        <translation>Neues Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On: songs go to this destination</source>
        <translation>A&amp;ktiv: Titel gehen an dieses Ziel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mount:</source>
        <translation>M&amp;ountpoint:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stream id:</source>
        <translation>&amp;Stream-ID:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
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
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A&amp;rtist/song separator:</source>
        <translation>T&amp;rennzeichen Interpret/Titel:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system&apos;s certificates alone</source>
        <translation>nur die Zertifikate des Systems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A PEM file with the authority that signed the server&apos;s certificate, trusted beside the system&apos;s</source>
        <translation>Eine PEM-Datei mit der Stelle, die das Zertifikat des Servers signiert hat; ihr wird neben denen des Systems vertraut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate authorit&amp;y file:</source>
        <translation>Datei der Zertifizierungsste&amp;lle:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Browse...</source>
        <translation>Dur&amp;chsuchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the file</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form (URL-encoded)</source>
        <translation>Formular (URL-kodiert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Body format:</source>
        <translation>&amp;Format des Inhalts:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty sends the format&apos;s default. {title}, {artist}, {song} and {time} are replaced, each escaped for the format.</source>
        <translation>Leer sendet die Vorgabe des Formats. {title}, {artist}, {song} und {time} werden ersetzt, jeweils passend für das Format maskiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Body &amp;template:</source>
        <translation>&amp;Vorlage des Inhalts:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One header a line, as Name: value. {password} is replaced by the password.</source>
        <translation>Ein Header pro Zeile, als Name: Wert. {password} wird durch das Passwort ersetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Header lines:</source>
        <translation>&amp;Header-Zeilen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> songs</source>
        <translation> Titel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The songs before the one on the air that the file lists; 0: that one alone</source>
        <translation>Die Titel vor dem laufenden, die die Datei aufführt; 0: nur der laufende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History:</source>
        <translation>&amp;Verlauf:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One pattern a line, matched against the title without regard to case: * is any run of characters and ? one character; a pattern between slashes is a regular expression.</source>
        <translation>Ein Muster pro Zeile, mit dem Titel verglichen ohne Rücksicht auf Groß- und Kleinschreibung: * steht für beliebig viele Zeichen und ? für ein Zeichen; ein Muster zwischen Schrägstrichen ist ein regulärer Ausdruck.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sk&amp;ip rules:</source>
        <translation>Regeln zum Ü&amp;berspringen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send nothing, keep the last title</source>
        <translation>Nichts senden, letzten Titel behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the replacement</source>
        <translation>Den Ersatz senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Matchin&amp;g titles:</source>
        <translation>Passende T&amp;itel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio Nord - the best of the north</source>
        <translation>Radio Nord - das Beste aus dem Norden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;eplacement:</source>
        <translation>&amp;Ersatz:</translation>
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
        <translation>Wie lange nach dem Lesen jeder Titel hinausgeht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>Verzö&amp;gerung:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No two updates closer than this; the newest title goes out at its end</source>
        <translation>Keine zwei Aktualisierungen dichter als dies; der neueste Titel geht an dessen Ende hinaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Least interval:</source>
        <translation>&amp;Mindestabstand:</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>File for the title</source>
        <translation>Datei für den Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give the destination a name.</source>
        <translation>Geben Sie dem Ziel einen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the receiver&apos;s host, for example http://localhost.</source>
        <translation>Geben Sie den Host des Empfängers ein, zum Beispiel http://localhost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Geben Sie einen Port von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an address that begins with http:// or https://, with a host.</source>
        <translation>Geben Sie eine Adresse ein, die mit http:// oder https:// beginnt, mit einem Host.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The address needs {title}, {artist} or {song} where the song goes.</source>
        <translation>Die Adresse braucht {title}, {artist} oder {song} an der Stelle des Titels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server&apos;s address, for example http://localhost:8000.</source>
        <translation>Geben Sie die Adresse des Servers ein, zum Beispiel http://localhost:8000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the mount point, beginning with /, for example /live.</source>
        <translation>Geben Sie den Mountpoint ein, beginnend mit /, zum Beispiel /live.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the server&apos;s password.</source>
        <translation>Geben Sie das Passwort des Servers ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the file the title is written to.</source>
        <translation>Geben Sie die Datei ein, in die der Titel geschrieben wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the web hook&apos;s address, beginning with http:// or https://, with a host.</source>
        <translation>Geben Sie die Adresse des Webhooks ein, beginnend mit http:// oder https://, mit einem Host.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Body template: %1</source>
        <translation>Vorlage des Inhalts: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header line %1: %2</source>
        <translation>Header-Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the file the songs are written to.</source>
        <translation>Geben Sie die Datei ein, in die die Titel geschrieben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header lines: %1 at most, not %2.</source>
        <translation>Header-Zeilen: höchstens %1, nicht %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip rules: %1 at most, not %2.</source>
        <translation>Regeln zum Überspringen: höchstens %1, nicht %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip rules: %1</source>
        <translation>Regeln zum Überspringen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the text that goes out instead of a title that matches a skip rule.</source>
        <translation>Geben Sie den Text ein, der statt eines Titels hinausgeht, auf den eine Regel zum Überspringen passt.</translation>
    </message>
</context>
<context>
    <name>DestinationsDialog</name>
    <message>
        <location filename="../src/ui/DestinationsDialog.cpp" line="+41"/>
        <location line="+7"/>
        <source>Destinations</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Destinations beside the receiver of the main window:</source>
        <translation>&amp;Ziele neben dem Empfänger des Hauptfensters:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sends the current song through the selected destination&apos;s rules now (Ctrl+T)</source>
        <translation>Sendet den aktuellen Titel jetzt nach den Regeln des gewählten Ziels (Strg+T)</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Nothing sent yet</source>
        <translation>Noch nichts gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped by a rule</source>
        <translation>Durch eine Regel übersprungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Remove the destination &quot;%1&quot;?</source>
        <translation>Das Ziel „%1“ entfernen?</translation>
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
        <translation>%1 von %2 mit Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 destination on</source>
        <translation>1 Ziel aktiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations on</source>
        <translation>%1 Ziele aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 destination OK</source>
        <translation>1 Ziel OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations OK</source>
        <translation>%1 Ziele OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 destinations failing: %3</source>
        <translation>%1 von %2 Zielen mit Fehler: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/DestinationsSummary.cpp" line="+44"/>
        <source>Destinations: %1</source>
        <translation>Ziele: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destinations: all delivering again</source>
        <translation>Ziele: alle liefern wieder</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/ui/ErrorGuard.h" line="+30"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>MetricsFileDialog</name>
    <message>
        <location filename="../src/ui/MetricsFileDialog.cpp" line="+13"/>
        <location line="+6"/>
        <source>Metrics file</source>
        <translation>Metrikdatei</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Metrics file:</source>
        <translation>&amp;Metrikdatei:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metrics files (*.prom);;All files (*)</source>
        <translation>Metrikdateien (*.prom);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty: none. The exporters&apos; textfile collectors read the files ending in .prom in their folder. Save Settings keeps it.</source>
        <translation>Leer: keine. Die Textfile-Collectors der Exporter lesen die Dateien mit der Endung .prom in ihrem Ordner. „Einstellungen speichern“ behält sie.</translation>
    </message>
</context>
<context>
    <name>StatusNotices</name>
    <message>
        <location filename="../src/ui/StatusNotices.cpp" line="+45"/>
        <source>same song, not sent again</source>
        <translation>gleicher Titel, nicht erneut gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>song file missing</source>
        <translation>Titeldatei fehlt</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="+224"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+44"/>
        <source>ERROR: Invalid Host Name!</source>
        <translation>FEHLER: Ungültiger Hostname!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Invalid Port Number!</source>
        <translation>FEHLER: Ungültige Portnummer!</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Sending empty DJ Message</source>
        <translation>FEHLER: Die DJ-Nachricht ist leer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last Update %1</source>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="+82"/>
        <source>Configuration data saved!</source>
        <translation>Einstellungen gespeichert!</translation>
    </message>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="-193"/>
        <source>ERROR: Test Failed!</source>
        <translation>FEHLER: Test fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Waiting for current song change</source>
        <translation>Warte auf den nächsten Titelwechsel</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>ERROR: CurrentSong.txt not exist!</source>
        <translation>FEHLER: CurrentSong.txt existiert nicht!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR: CurrentSong.txt not found!</source>
        <translation>FEHLER: CurrentSong.txt nicht gefunden!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped by User</source>
        <translation>Vom Benutzer gestoppt</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>%1 not found!</source>
        <translation>%1 nicht gefunden!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 acess denied!</source>
        <translation>%1: Zugriff verweigert!</translation>
    </message>
    <message>
        <location filename="../src/events/HttpGet.cpp" line="+16"/>
        <source>ERROR: Connection failed!</source>
        <translation>FEHLER: Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name not found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unreachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time-out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reset</source>
        <translation>zurückgesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>zurückgewiesen</translation>
    </message>
    <message>
        <location filename="../src/watch/UP_NotifyFile.h" line="+14"/>
        <source>File to watch doesn&apos;t exist</source>
        <translation>Die zu überwachende Datei existiert nicht</translation>
    </message>
    <message>
        <location filename="../src/destinations/BodyTemplate.cpp" line="+40"/>
        <source>%1 (at character %2)</source>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The brace is not closed: a placeholder is %1</source>
        <translation>Die Klammer ist nicht geschlossen: ein Platzhalter ist %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>{%1} is not a placeholder: use %2</source>
        <translation>{%1} ist kein Platzhalter: verwenden Sie %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{password} cannot go into a body, only into a header line or the address</source>
        <translation>{password} darf nicht in den Inhalt, nur in eine Header-Zeile oder die Adresse</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A header line is &quot;Name: value&quot;: no &quot;:&quot;</source>
        <translation>Eine Header-Zeile lautet „Name: Wert“: kein „:“</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The header line has no name before &quot;:&quot;</source>
        <translation>Die Header-Zeile hat keinen Namen vor „:“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A header&apos;s name is letters, digits and -!#$%&amp;&apos;*+.^_`|~ alone</source>
        <translation>Der Name eines Headers besteht nur aus Buchstaben, Ziffern und -!#$%&amp;&apos;*+.^_`|~</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is set by the request itself</source>
        <translation>%1 setzt die Anfrage selbst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A header&apos;s value holds no control character</source>
        <translation>Der Wert eines Headers darf kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationRequest.cpp" line="+31"/>
        <source>not a valid URL</source>
        <translation>keine gültige URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not an http or https URL</source>
        <translation>keine http- oder https-URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no host in the URL</source>
        <translation>ohne Host in der URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template</source>
        <translation>Die Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address</source>
        <translation>Die Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address</source>
        <translation>Die Adresse des Servers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2: %3</source>
        <translation>%1 ist %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is wrong: %2</source>
        <translation>%1 ist fehlerhaft: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The body template is wrong: %1</source>
        <translation>Die Vorlage des Inhalts ist fehlerhaft: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Header line %1 is wrong: %2</source>
        <translation>Header-Zeile %1 ist fehlerhaft: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Header line %1 (%2) holds a line break or another control character once filled in: not sent</source>
        <translation>Header-Zeile %1 (%2) enthält nach dem Ausfüllen einen Zeilenumbruch oder ein anderes Steuerzeichen: nicht gesendet</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No file is named</source>
        <translation>Es ist keine Datei angegeben</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Unknown kind of destination</source>
        <translation>Unbekannte Art von Ziel</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationSettings.cpp" line="+109"/>
        <source>&quot;%1&quot; is not a valid destination id</source>
        <translation>„%1“ ist keine gültige Kennung eines Ziels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The destination id &quot;%1&quot; is used twice</source>
        <translation>Die Kennung „%1“ wird für zwei Ziele verwendet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1, %2: %3</source>
        <translation>Ziel %1, %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>delay</source>
        <translation>die Verzögerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>least interval</source>
        <translation>der kleinste Abstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history</source>
        <translation>der Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of skip rules</source>
        <translation>die Zahl der Regeln zum Überspringen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of header lines</source>
        <translation>die Zahl der Header-Zeilen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Destination %1: the %2 %3 is not within %4 to %5</source>
        <translation>Ziel %1: %2 (%3) liegt nicht zwischen %4 und %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Destination %1: %2 is %3, but %4 is missing or empty</source>
        <translation>Ziel %1: %2 ist %3, aber %4 fehlt oder ist leer</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Destination %1: &quot;%2&quot; is not %3</source>
        <translation>Ziel %1: „%2“ ist nicht %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Destination %1: &quot;%2&quot; is not a kind of destination</source>
        <translation>Ziel %1: „%2“ ist keine Art von Ziel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1: the stream id %2 is not 1 or more</source>
        <translation>Ziel %1: die Stream-ID %2 ist nicht 1 oder mehr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Destination %1: &quot;%2&quot; is not a charset</source>
        <translation>Ziel %1: „%2“ ist kein Zeichensatz</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1 (destination %2, &quot;%3&quot;, left off and kept in the file as it is)</source>
        <translation>%1 (Ziel %2, „%3“, ausgelassen und unverändert in der Datei behalten)</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationState.cpp" line="+17"/>
        <source>%1, next try in %2</source>
        <translation>%1, nächster Versuch in %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting until %1</source>
        <translation>Wartet bis %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+20"/>
        <location filename="../src/destinations/HttpTransport.cpp" line="+61"/>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for its password</source>
        <translation>Wartet auf sein Passwort</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Rule %1 gave up on the title (its match limit), taken as a match</source>
        <translation>Regel %1 hat beim Titel aufgegeben (ihre Grenze für den Vergleich), als Treffer gewertet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Skipped by rule %1</source>
        <translation>Durch Regel %1 übersprungen</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Not delivered: %1</source>
        <translation>Nicht zugestellt: %1</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>%1, retry %2 under way</source>
        <translation>%1, Wiederholung %2 läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, sending again</source>
        <translation>%1, wird erneut gesendet</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Replaced by rule %1</source>
        <translation>Durch Regel %1 ersetzt</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+11"/>
        <source>No receiver (%1)</source>
        <translation>Kein Empfänger (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered &quot;%1&quot;</source>
        <translation>Der Empfänger antwortete „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered HTTP %1 (%2)</source>
        <translation>Der Empfänger antwortete mit HTTP %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request failed (%1)</source>
        <translation>Die Anfrage ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Writing the file did not end within %1 s</source>
        <translation>Das Schreiben der Datei endete nicht innerhalb von %1 s</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stopped before an answer</source>
        <translation>vor einer Antwort angehalten</translation>
    </message>
    <message>
        <location filename="../src/destinations/HttpTransport.cpp" line="-11"/>
        <source>Certificate error: %1</source>
        <translation>Zertifikatsfehler: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wrong user name or password (%1)</source>
        <translation>Falscher Benutzername oder falsches Passwort (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error (%1)</source>
        <translation>Serverfehler (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused (%1)</source>
        <translation>Abgelehnt (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer in time</source>
        <translation>Keine Antwort in der Zeit</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No answer in time (none complete within %1)</source>
        <translation>Keine Antwort in der Zeit (keine vollständige innerhalb von %1)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>No certificate in &quot;%1&quot;</source>
        <translation>Kein Zertifikat in „%1“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This build has no TLS</source>
        <translation>Diese Ausgabe hat kein TLS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server&apos;s answer passed %1 MiB, not read further</source>
        <translation>Die Antwort des Servers überschritt %1 MiB, nicht weiter gelesen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More than %1 redirects, not followed further: %2</source>
        <translation>Mehr als %1 Weiterleitungen, nicht weiter gefolgt: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected to an address that is not http or https, not followed: %1</source>
        <translation>Weiterleitung an eine Adresse, die nicht http oder https ist, nicht gefolgt: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected from https down to http, not followed: %1</source>
        <translation>Weiterleitung von https herab auf http, nicht gefolgt: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redirected to another server, not followed (the password goes only to %1): %2</source>
        <translation>Weiterleitung an einen anderen Server, nicht gefolgt (das Passwort geht nur an %1): %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Redirected to another server, not followed (the hook&apos;s header lines go only to %1): %2</source>
        <translation>Weiterleitung an einen anderen Server, nicht gefolgt (die Header-Zeilen des Web-Hooks gehen nur an %1): %2</translation>
    </message>
    <message>
        <location filename="../src/destinations/SkipRules.cpp" line="+64"/>
        <source>Rule %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rule %1: %2 at position %3</source>
        <translation>Regel %1: %2 an Position %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the pattern is empty</source>
        <translation>das Muster ist leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pattern is longer than %1 characters</source>
        <translation>das Muster ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>half a surrogate pair</source>
        <translation>ein halbes Surrogatpaar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings of the engine&apos;s limits and speed are not allowed</source>
        <translation>Einstellungen der Grenzen und der Geschwindigkeit der Engine sind nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;: its folder does not exist</source>
        <translation>„%1“ kann nicht geschrieben werden: sein Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write &quot;%1&quot;: it is a folder</source>
        <translation>„%1“ kann nicht geschrieben werden: es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write &quot;%1&quot;: it is not a regular file (a pipe or a device)</source>
        <translation>„%1“ kann nicht geschrieben werden: es ist keine gewöhnliche Datei (eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>„%1“ kann nicht geschrieben werden: die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write &quot;%1&quot;: its folder cannot be written (%2)</source>
        <translation>„%1“ kann nicht geschrieben werden: in seinen Ordner kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter_posix.cpp" line="+27"/>
        <location filename="../src/settings/AtomicFile_posix.cpp" line="+29"/>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+21"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the symbolic link &quot;%1&quot; belongs to another user (uid %2) in a sticky folder that anyone may write to, and is not followed</source>
        <translation>die symbolische Verknüpfung „%1“ gehört einem anderen Benutzer (UID %2) in einem Sticky-Ordner, in den jeder schreiben darf, und wird nicht verfolgt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>more than %1 symbolic links lead to the file</source>
        <translation>mehr als %1 symbolische Verknüpfungen führen zur Datei</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceShell.cpp" line="+34"/>
        <source>names no receiver (Host is empty)</source>
        <translation>nennt keinen Empfänger (Host ist leer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>names no receiver (Port is empty)</source>
        <translation>nennt keinen Empfänger (Port ist leer)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>names no song file (TextFile is empty)</source>
        <translation>nennt keine Titeldatei (TextFile ist leer)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>names a receiver that cannot be sent to (Host &quot;%1&quot; is no http:// address with a host name)</source>
        <translation>nennt einen Empfänger, an den nicht gesendet werden kann (Host „%1“ ist keine http://-Adresse mit Hostnamen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>names a receiver that cannot be sent to (Port %1 is not between 1 and 65535)</source>
        <translation>nennt einen Empfänger, an den nicht gesendet werden kann (Port %1 liegt nicht zwischen 1 und 65535)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Song file %1 not found</source>
        <translation>Titeldatei %1 nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song file %1 not found: no such folder</source>
        <translation>Titeldatei %1 nicht gefunden: Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song file %1 cannot be read (access denied)</source>
        <translation>Titeldatei %1 kann nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Settings file %1 not found: write it with the window&apos;s File &gt; Save Settings</source>
        <translation>Einstellungsdatei %1 nicht gefunden: schreiben Sie sie im Fenster mit Datei &gt; Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings file %1 cannot be read: %2</source>
        <translation>Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings file %1 %2</source>
        <translation>Einstellungsdatei %1 %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings refused: %1; the settings in force stay</source>
        <translation>Einstellungen abgelehnt: %1; die geltenden Einstellungen bleiben</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceStatus.cpp" line="+24"/>
        <source>%1: skip rule does not parse: %2</source>
        <translation>%1: Regel zum Überspringen ist ungültig: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination not read: %1</source>
        <translation>Ziel nicht gelesen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metrics file not written: %1</source>
        <translation>Metrikdatei nicht geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/UC_XMLConfig.cpp" line="+73"/>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/settings/XMLDocument.cpp" line="+28"/>
        <source>Document is empty</source>
        <translation>Das Dokument ist leer</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1<byte value="xd"/>
Line: %2<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
Zeile: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>&quot;%1&quot; is not a valid name for a settings file</source>
        <translation>„%1“ ist kein gültiger Name für eine Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file is larger than %1 MB</source>
        <translation>Die Einstellungsdatei ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Entity declarations are not allowed in a settings file</source>
        <translation>Entity-Deklarationen sind in einer Einstellungsdatei nicht erlaubt</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The settings could not be converted to %1</source>
        <translation>Die Einstellungen konnten nicht in %1 umgewandelt werden</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The value of %1 in %2 holds a character that a settings file cannot store</source>
        <translation>Der Wert von %1 in %2 enthält ein Zeichen, das eine Einstellungsdatei nicht speichern kann</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile.cpp" line="+36"/>
        <source>Cannot create the folder &quot;%1&quot; for &quot;%2&quot;: %3</source>
        <translation>Der Ordner „%1“ für „%2“ kann nicht erstellt werden: %3</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2<byte value="xd"/>
The new contents are kept in &quot;%3&quot;.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2<byte value="xd"/>
Der neue Inhalt liegt in „%3“.</translation>
    </message>
    <message>
        <location filename="../src/settings/OwnerOnlyFile_posix.cpp" line="+20"/>
        <location filename="../src/settings/OwnerOnlyFile_windows.cpp" line="+21"/>
        <source>Cannot make &quot;%1&quot; private to its owner: %2</source>
        <translation>„%1“ kann nicht nur für seinen Besitzer zugänglich gemacht werden: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <location filename="../src/ui/FileNameEdit.cpp" line="+44"/>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto start on load</source>
        <translation>Beim Öffnen starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>DJ Send Message</source>
        <translation>DJ-Nachricht senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ message</source>
        <translation>DJ-Nachricht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;CurrentSong.txt&apos; File</source>
        <translation>Datei „CurrentSong.txt“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Current Song Text</source>
        <translation>Text des aktuellen Titels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current song text</source>
        <translation>Text des aktuellen Titels</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+26"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+150"/>
        <source>Start Auto Update</source>
        <translation>Auto-Update starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Adaptor</source>
        <translation>Adapter testen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Destinations...</source>
        <translation>&amp;Ziele...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Metrics file...</source>
        <translation>&amp;Metrikdatei...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide window</source>
        <translation>Fenster &amp;ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_Quorvel.cpp" line="+77"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-81"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="-6"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+81"/>
        <source>Stop Auto Update</source>
        <translation>Auto-Update stoppen</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+64"/>
        <source>Stop Adaptor</source>
        <translation>Adapter stoppen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Adaptor</source>
        <translation>Adapter starten</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelDestinations.cpp" line="+58"/>
        <source>Destinations in &quot;%1&quot; not read:<byte value="xd"/>
%2</source>
        <translation>Ziele in „%1“ nicht gelesen:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-101"/>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="-11"/>
        <source>Settings file &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Einstellungsdatei „%1“:<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
