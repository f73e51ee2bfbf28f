<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/UF_About.ui" line="+15"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Velumar is a trademark of Velumar Software.
Quorvel is a trademark of Velumar Software.
Other names are trademarks of their owners.</source>
        <translation>Velumar es una marca de Velumar Software.
Quorvel es una marca de Velumar Software.
Los demás nombres son marcas de sus dueños.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>By Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</source>
        <translation>Por Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Visit the Velumar web site: www.velumar.example</source>
        <translation>Visite el sitio web de Velumar: www.velumar.example</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <location filename="../src/destinations/Destination.cpp" line="+9"/>
        <source>Event receiver</source>
        <translation>Receptor de eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTTP GET</source>
        <translation>GET de HTTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icecast</source>
        <translation>Servidor Icecast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 1</source>
        <translation>Servidor Shoutcast 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shoutcast 2</source>
        <translation>Servidor Shoutcast 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web hook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now-playing file</source>
        <translation>Archivo «Sonando ahora»</translation>
    </message>
</context>
<context>
    <name>DestinationEditDialog</name>
    <message>
        <location filename="../src/ui/DestinationEditDialog.cpp" line="+81"/>
        <source>New destination</source>
        <translation>Nuevo destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On: songs go to this destination</source>
        <translation>Acti&amp;vo: las canciones van a este destino</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Host:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mount:</source>
        <translation>Punto de &amp;montaje:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stream id:</source>
        <translation>&amp;ID del stream:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pass&amp;word:</source>
        <translation>Contrase&amp;ña:</translation>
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
        <translation>&amp;Codificación:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A&amp;rtist/song separator:</source>
        <translation>&amp;Separador artista/canción:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system&apos;s certificates alone</source>
        <translation>solo los certificados del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A PEM file with the authority that signed the server&apos;s certificate, trusted beside the system&apos;s</source>
        <translation>Un archivo PEM con la autoridad que firmó el certificado del servidor, de confianza además de las del sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate authorit&amp;y file:</source>
        <translation>Arc&amp;hivo de autoridad de certificación:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the file</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form (URL-encoded)</source>
        <translation>Formulario (codificado como URL)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Body format:</source>
        <translation>&amp;Formato del cuerpo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty sends the format&apos;s default. {title}, {artist}, {song} and {time} are replaced, each escaped for the format.</source>
        <translation>Vacío envía el predeterminado del formato. {title}, {artist}, {song} y {time} se reemplazan, cada uno escapado para el formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Body &amp;template:</source>
        <translation>&amp;Plantilla del cuerpo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One header a line, as Name: value. {password} is replaced by the password.</source>
        <translation>Un encabezado por línea, como Nombre: valor. {password} se reemplaza por la contraseña.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Header lines:</source>
        <translation>Encabe&amp;zados:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> songs</source>
        <translation> canciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The songs before the one on the air that the file lists; 0: that one alone</source>
        <translation>Las canciones anteriores a la que suena que lista el archivo; 0: solo la que suena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History:</source>
        <translation>&amp;Historial:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One pattern a line, matched against the title without regard to case: * is any run of characters and ? one character; a pattern between slashes is a regular expression.</source>
        <translation>Un patrón por línea, comparado con el título sin distinguir mayúsculas: * es cualquier secuencia de caracteres y ? un carácter; un patrón entre barras es una expresión regular.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sk&amp;ip rules:</source>
        <translation>Re&amp;glas para omitir:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send nothing, keep the last title</source>
        <translation>No enviar nada, mantener el último título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the replacement</source>
        <translation>Enviar el reemplazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Matchin&amp;g titles:</source>
        <translation>Títulos coincid&amp;entes:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio Nord - the best of the north</source>
        <translation>Radio Nord - lo mejor del norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;eplacement:</source>
        <translation>Reemplaz&amp;o:</translation>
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
        <translation>Cuánto tiempo después de leerse sale cada título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Retardo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No two updates closer than this; the newest title goes out at its end</source>
        <translation>Dos actualizaciones nunca más cerca que esto; el título más nuevo sale al final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Least interval:</source>
        <translation>Interva&amp;lo mínimo:</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>File for the title</source>
        <translation>Archivo para el título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give the destination a name.</source>
        <translation>Dé un nombre al destino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the receiver&apos;s host, for example http://localhost.</source>
        <translation>Escriba el servidor del receptor, por ejemplo http://localhost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Escriba un puerto de 1 a 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an address that begins with http:// or https://, with a host.</source>
        <translation>Escriba una dirección que empiece por http:// o https://, con un servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The address needs {title}, {artist} or {song} where the song goes.</source>
        <translation>La dirección necesita {title}, {artist} o {song} donde va la canción.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server&apos;s address, for example http://localhost:8000.</source>
        <translation>Escriba la dirección del servidor, por ejemplo http://localhost:8000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the mount point, beginning with /, for example /live.</source>
        <translation>Escriba el punto de montaje, empezando por /, por ejemplo /live.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the server&apos;s password.</source>
        <translation>Escriba la contraseña del servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the file the title is written to.</source>
        <translation>Escriba el archivo en el que se escribe el título.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the web hook&apos;s address, beginning with http:// or https://, with a host.</source>
        <translation>Escriba la dirección del webhook, empezando por http:// o https://, con un servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Body template: %1</source>
        <translation>Plantilla del cuerpo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header line %1: %2</source>
        <translation>Encabezado %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the file the songs are written to.</source>
        <translation>Escriba el archivo en el que se escriben las canciones.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header lines: %1 at most, not %2.</source>
        <translation>Encabezados: %1 como máximo, no %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip rules: %1 at most, not %2.</source>
        <translation>Reglas para omitir: %1 como máximo, no %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip rules: %1</source>
        <translation>Reglas para omitir: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the text that goes out instead of a title that matches a skip rule.</source>
        <translation>Escriba el texto que sale en lugar de un título que coincide con una regla para omitir.</translation>
    </message>
</context>
<context>
    <name>DestinationsDialog</name>
    <message>
        <location filename="../src/ui/DestinationsDialog.cpp" line="+41"/>
        <location line="+7"/>
        <source>Destinations</source>
        <translation>Destinos</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Destinations beside the receiver of the main window:</source>
        <translation>&amp;Destinos además del receptor de la ventana principal:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sends the current song through the selected destination&apos;s rules now (Ctrl+T)</source>
        <translation>Envía ahora la canción actual con las reglas del destino elegido (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Nothing sent yet</source>
        <translation>Nada enviado aún</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped by a rule</source>
        <translation>Omitido por una regla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Off</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Remove the destination &quot;%1&quot;?</source>
        <translation>¿Quitar el destino «%1»?</translation>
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
        <translation>%1 de %2 con fallos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 destination on</source>
        <translation>1 destino activo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations on</source>
        <translation>%1 destinos activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 destination OK</source>
        <translation>1 destino OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations OK</source>
        <translation>%1 destinos OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2 destinations failing: %3</source>
        <translation>%1 de %2 destinos con fallos: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/DestinationsSummary.cpp" line="+44"/>
        <source>Destinations: %1</source>
        <translation>Destinos: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destinations: all delivering again</source>
        <translation>Destinos: todos entregan de nuevo</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/ui/ErrorGuard.h" line="+30"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>MetricsFileDialog</name>
    <message>
        <location filename="../src/ui/MetricsFileDialog.cpp" line="+13"/>
        <location line="+6"/>
        <source>Metrics file</source>
        <translation>Archivo de métricas</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Metrics file:</source>
        <translation>Archivo de &amp;métricas:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metrics files (*.prom);;All files (*)</source>
        <translation>Archivos de métricas (*.prom);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty: none. The exporters&apos; textfile collectors read the files ending in .prom in their folder. Save Settings keeps it.</source>
        <translation>Vacío: ninguno. Los recolectores textfile de los exportadores leen los archivos terminados en .prom de su carpeta. «Guardar configuración» lo conserva.</translation>
    </message>
</context>
<context>
    <name>StatusNotices</name>
    <message>
        <location filename="../src/ui/StatusNotices.cpp" line="+45"/>
        <source>same song, not sent again</source>
        <translation>misma canción, no se envía de nuevo</translation>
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
        <translation>error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>song file missing</source>
        <translation>falta el archivo de la canción</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="+224"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+44"/>
        <source>ERROR: Invalid Host Name!</source>
        <translation>ERROR: ¡Nombre de servidor no válido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Invalid Port Number!</source>
        <translation>ERROR: ¡Número de puerto no válido!</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Sending empty DJ Message</source>
        <translation>ERROR: El mensaje del DJ está vacío</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last Update %1</source>
        <translation>Última actualización: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="+82"/>
        <source>Configuration data saved!</source>
        <translation>¡Configuración guardada!</translation>
    </message>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="-193"/>
        <source>ERROR: Test Failed!</source>
        <translation>ERROR: ¡Falló la prueba!</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Waiting for current song change</source>
        <translation>Esperando el cambio de canción</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>ERROR: CurrentSong.txt not exist!</source>
        <translation>ERROR: ¡CurrentSong.txt no existe!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR: CurrentSong.txt not found!</source>
        <translation>ERROR: ¡No se encontró CurrentSong.txt!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped by User</source>
        <translation>Detenido por el usuario</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>%1 not found!</source>
        <translation>¡No se encontró %1!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 acess denied!</source>
        <translation>%1: ¡acceso denegado!</translation>
    </message>
    <message>
        <location filename="../src/events/HttpGet.cpp" line="+16"/>
        <source>ERROR: Connection failed!</source>
        <translation>ERROR: ¡Falló la conexión!</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name not found</source>
        <translation>nombre no encontrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unreachable</source>
        <translation>inalcanzable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time-out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reset</source>
        <translation>restablecida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rechazada por el receptor</translation>
    </message>
    <message>
        <location filename="../src/watch/UP_NotifyFile.h" line="+14"/>
        <source>File to watch doesn&apos;t exist</source>
        <translation>El archivo que se vigila no existe</translation>
    </message>
    <message>
        <location filename="../src/destinations/BodyTemplate.cpp" line="+40"/>
        <source>%1 (at character %2)</source>
        <translation>%1 (en el carácter %2)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The brace is not closed: a placeholder is %1</source>
        <translation>La llave no está cerrada: un marcador es %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>{%1} is not a placeholder: use %2</source>
        <translation>{%1} no es un marcador: use %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{password} cannot go into a body, only into a header line or the address</source>
        <translation>{password} no puede ir en el cuerpo, solo en un encabezado o en la dirección</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A header line is &quot;Name: value&quot;: no &quot;:&quot;</source>
        <translation>Un encabezado es &quot;Nombre: valor&quot;: falta &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The header line has no name before &quot;:&quot;</source>
        <translation>El encabezado no tiene nombre antes de &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A header&apos;s name is letters, digits and -!#$%&amp;&apos;*+.^_`|~ alone</source>
        <translation>El nombre de un encabezado solo lleva letras, dígitos y -!#$%&amp;&apos;*+.^_`|~</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is set by the request itself</source>
        <translation>%1 lo pone la propia solicitud</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A header&apos;s value holds no control character</source>
        <translation>El valor de un encabezado no puede llevar caracteres de control</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationRequest.cpp" line="+31"/>
        <source>not a valid URL</source>
        <translation>no es una URL válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not an http or https URL</source>
        <translation>no es una URL http ni https</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no host in the URL</source>
        <translation>no tiene host en la URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template</source>
        <translation>La plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address</source>
        <translation>La dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address</source>
        <translation>La dirección del servidor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is wrong: %2</source>
        <translation>%1 es incorrecta: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The body template is wrong: %1</source>
        <translation>La plantilla del cuerpo es incorrecta: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Header line %1 is wrong: %2</source>
        <translation>El encabezado %1 es incorrecto: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Header line %1 (%2) holds a line break or another control character once filled in: not sent</source>
        <translation>El encabezado %1 (%2), una vez rellenado, lleva un salto de línea u otro carácter de control: no se envía</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No file is named</source>
        <translation>No se indica ningún archivo</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Unknown kind of destination</source>
        <translation>Tipo de destino desconocido</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationSettings.cpp" line="+109"/>
        <source>&quot;%1&quot; is not a valid destination id</source>
        <translation>&quot;%1&quot; no es un identificador de destino válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The destination id &quot;%1&quot; is used twice</source>
        <translation>El identificador de destino &quot;%1&quot; se usa dos veces</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1, %2: %3</source>
        <translation>Destino %1, %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>delay</source>
        <translation>el retardo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>least interval</source>
        <translation>el intervalo mínimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history</source>
        <translation>el historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of skip rules</source>
        <translation>el número de reglas para omitir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of header lines</source>
        <translation>el número de encabezados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Destination %1: the %2 %3 is not within %4 to %5</source>
        <translation>Destino %1: %2 (%3) no está entre %4 y %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Destination %1: %2 is %3, but %4 is missing or empty</source>
        <translation>Destino %1: %2 es %3, pero %4 falta o está vacío</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Destination %1: &quot;%2&quot; is not %3</source>
        <translation>Destino %1: &quot;%2&quot; no es %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Destination %1: &quot;%2&quot; is not a kind of destination</source>
        <translation>Destino %1: &quot;%2&quot; no es un tipo de destino</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1: the stream id %2 is not 1 or more</source>
        <translation>Destino %1: el ID de stream %2 no es 1 o más</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Destination %1: &quot;%2&quot; is not a charset</source>
        <translation>Destino %1: &quot;%2&quot; no es un juego de caracteres</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1 (destination %2, &quot;%3&quot;, left off and kept in the file as it is)</source>
        <translation>%1 (destino %2, &quot;%3&quot;, omitido y conservado tal cual en el archivo)</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationState.cpp" line="+17"/>
        <source>%1, next try in %2</source>
        <translation>%1, próximo intento en %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting until %1</source>
        <translation>Esperando hasta las %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+20"/>
        <location filename="../src/destinations/HttpTransport.cpp" line="+61"/>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for its password</source>
        <translation>Esperando su contraseña</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Rule %1 gave up on the title (its match limit), taken as a match</source>
        <translation>La regla %1 se rindió con el título (su límite de coincidencia), se toma como coincidencia</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Skipped by rule %1</source>
        <translation>Omitido por la regla %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Not delivered: %1</source>
        <translation>No entregado: %1</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>%1, retry %2 under way</source>
        <translation>%1, reintento %2 en curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, sending again</source>
        <translation>%1, enviando de nuevo</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Replaced by rule %1</source>
        <translation>Reemplazado por la regla %1</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+11"/>
        <source>No receiver (%1)</source>
        <translation>Ningún receptor (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered &quot;%1&quot;</source>
        <translation>El receptor respondió &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered HTTP %1 (%2)</source>
        <translation>El receptor respondió HTTP %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request failed (%1)</source>
        <translation>La solicitud falló (%1)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Writing the file did not end within %1 s</source>
        <translation>La escritura del archivo no terminó en %1 s</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stopped before an answer</source>
        <translation>detenido antes de una respuesta</translation>
    </message>
    <message>
        <location filename="../src/destinations/HttpTransport.cpp" line="-11"/>
        <source>Certificate error: %1</source>
        <translation>Error de certificado: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wrong user name or password (%1)</source>
        <translation>Usuario o contraseña incorrectos (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error (%1)</source>
        <translation>Error del servidor (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused (%1)</source>
        <translation>Rechazado (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host not found</source>
        <translation>Host no encontrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer in time</source>
        <translation>Sin respuesta a tiempo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No answer in time (none complete within %1)</source>
        <translation>Sin respuesta a tiempo (ninguna completa en %1)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>No certificate in &quot;%1&quot;</source>
        <translation>No hay ningún certificado en &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This build has no TLS</source>
        <translation>Esta compilación no tiene TLS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server&apos;s answer passed %1 MiB, not read further</source>
        <translation>La respuesta del servidor superó %1 MiB, no se leyó más</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More than %1 redirects, not followed further: %2</source>
        <translation>Más de %1 redirecciones, no se siguen más: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected to an address that is not http or https, not followed: %1</source>
        <translation>Redirigido a una dirección que no es http ni https, no se sigue: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected from https down to http, not followed: %1</source>
        <translation>Redirigido de https a http, no se sigue: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redirected to another server, not followed (the password goes only to %1): %2</source>
        <translation>Redirigido a otro servidor, no se sigue (la contraseña solo va a %1): %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Redirected to another server, not followed (the hook&apos;s header lines go only to %1): %2</source>
        <translation>Redirigido a otro servidor, no se sigue (los encabezados del webhook solo van a %1): %2</translation>
    </message>
    <message>
        <location filename="../src/destinations/SkipRules.cpp" line="+64"/>
        <source>Rule %1: %2</source>
        <translation>Regla %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rule %1: %2 at position %3</source>
        <translation>Regla %1: %2 en la posición %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the pattern is empty</source>
        <translation>el patrón está vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pattern is longer than %1 characters</source>
        <translation>el patrón tiene más de %1 caracteres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>half a surrogate pair</source>
        <translation>medio par suplente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings of the engine&apos;s limits and speed are not allowed</source>
        <translation>no se permiten ajustes de los límites ni de la velocidad del motor</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;: its folder does not exist</source>
        <translation>No se puede escribir &quot;%1&quot;: su carpeta no existe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write &quot;%1&quot;: it is a folder</source>
        <translation>No se puede escribir &quot;%1&quot;: es una carpeta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write &quot;%1&quot;: it is not a regular file (a pipe or a device)</source>
        <translation>No se puede escribir &quot;%1&quot;: no es un archivo normal (es una tubería o un dispositivo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>No se puede escribir &quot;%1&quot;: el archivo es de solo lectura</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write &quot;%1&quot;: its folder cannot be written (%2)</source>
        <translation>No se puede escribir &quot;%1&quot;: no se puede escribir en su carpeta (%2)</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter_posix.cpp" line="+27"/>
        <location filename="../src/settings/AtomicFile_posix.cpp" line="+29"/>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+21"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the symbolic link &quot;%1&quot; belongs to another user (uid %2) in a sticky folder that anyone may write to, and is not followed</source>
        <translation>el enlace simbólico &quot;%1&quot; pertenece a otro usuario (uid %2) en una carpeta sticky en la que cualquiera puede escribir, y no se sigue</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>more than %1 symbolic links lead to the file</source>
        <translation>más de %1 enlaces simbólicos llevan al archivo</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceShell.cpp" line="+34"/>
        <source>names no receiver (Host is empty)</source>
        <translation>no indica ningún receptor (Host está vacío)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>names no receiver (Port is empty)</source>
        <translation>no indica ningún receptor (Port está vacío)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>names no song file (TextFile is empty)</source>
        <translation>no indica ningún archivo de la canción (TextFile está vacío)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>names a receiver that cannot be sent to (Host &quot;%1&quot; is no http:// address with a host name)</source>
        <translation>indica un receptor al que no se puede enviar (Host &quot;%1&quot; no es una dirección http:// con nombre de host)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>names a receiver that cannot be sent to (Port %1 is not between 1 and 65535)</source>
        <translation>indica un receptor al que no se puede enviar (Port %1 no está entre 1 y 65535)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Song file %1 not found</source>
        <translation>No se encontró el archivo de la canción %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song file %1 not found: no such folder</source>
        <translation>No se encontró el archivo de la canción %1: la carpeta no existe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song file %1 cannot be read (access denied)</source>
        <translation>No se puede leer el archivo de la canción %1 (acceso denegado)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Settings file %1 not found: write it with the window&apos;s File &gt; Save Settings</source>
        <translation>No se encontró el archivo de configuración %1: escríbalo con Archivo &gt; Guardar configuración de la ventana</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings file %1 %2</source>
        <translation>El archivo de configuración %1 %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings refused: %1; the settings in force stay</source>
        <translation>Configuración rechazada: %1; se mantiene la configuración vigente</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceStatus.cpp" line="+24"/>
        <source>%1: skip rule does not parse: %2</source>
        <translation>%1: una regla para omitir no es válida: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination not read: %1</source>
        <translation>Destino no leído: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metrics file not written: %1</source>
        <translation>Archivo de métricas no escrito: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/UC_XMLConfig.cpp" line="+73"/>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; no es un número entero válido</translation>
    </message>
    <message>
        <location filename="../src/settings/XMLDocument.cpp" line="+28"/>
        <source>Document is empty</source>
        <translation>El documento está vacío</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1<byte value="xd"/>
Line: %2<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
Línea: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>&quot;%1&quot; is not a valid name for a settings file</source>
        <translation>&quot;%1&quot; no es un nombre válido para un archivo de configuración</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file is larger than %1 MB</source>
        <translation>El archivo de configuración tiene más de %1 MB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Entity declarations are not allowed in a settings file</source>
        <translation>No se permiten declaraciones de entidades en un archivo de configuración</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The settings could not be converted to %1</source>
        <translation>No se pudo convertir la configuración a %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The value of %1 in %2 holds a character that a settings file cannot store</source>
        <translation>El valor de %1 en %2 lleva un carácter que un archivo de configuración no puede guardar</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile.cpp" line="+36"/>
        <source>Cannot create the folder &quot;%1&quot; for &quot;%2&quot;: %3</source>
        <translation>No se puede crear la carpeta &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2<byte value="xd"/>
The new contents are kept in &quot;%3&quot;.</source>
        <translation>No se puede escribir &quot;%1&quot;: %2<byte value="xd"/>
El contenido nuevo se guarda en &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../src/settings/OwnerOnlyFile_posix.cpp" line="+20"/>
        <location filename="../src/settings/OwnerOnlyFile_windows.cpp" line="+21"/>
        <source>Cannot make &quot;%1&quot; private to its owner: %2</source>
        <translation>No se puede hacer &quot;%1&quot; privado para su propietario: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <location filename="../src/ui/FileNameEdit.cpp" line="+44"/>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>TFormQuorvel</name>
    <message>
        <location filename="../src/ui/UF_Quorvel.ui" line="+12"/>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto start on load</source>
        <translation>Iniciar al abrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>DJ Send Message</source>
        <translation>Enviar mensaje del DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ message</source>
        <translation>Mensaje del DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;CurrentSong.txt&apos; File</source>
        <translation>Archivo «CurrentSong.txt»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Current Song Text</source>
        <translation>Texto de la canción actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current song text</source>
        <translation>Texto de la canción actual</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+26"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+150"/>
        <source>Start Auto Update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Adaptor</source>
        <translation>Probar adaptador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Settings</source>
        <translation>&amp;Guardar configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Destinations...</source>
        <translation>&amp;Destinos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Metrics file...</source>
        <translation>Archivo de &amp;métricas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide window</source>
        <translation>&amp;Ocultar ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_Quorvel.cpp" line="+77"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-81"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="-6"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+81"/>
        <source>Stop Auto Update</source>
        <translation>Detener actualización</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+64"/>
        <source>Stop Adaptor</source>
        <translation>Detener adaptador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Adaptor</source>
        <translation>Iniciar adaptador</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelDestinations.cpp" line="+58"/>
        <source>Destinations in &quot;%1&quot; not read:<byte value="xd"/>
%2</source>
        <translation>Destinos de «%1» no leídos:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-101"/>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="-11"/>
        <source>Settings file &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Archivo de configuración «%1»:<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
