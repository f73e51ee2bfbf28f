<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/UF_About.ui" line="+15"/>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Velumar é uma marca da Velumar Software.
Quorvel é uma marca da Velumar Software.
Os demais nomes são marcas de seus donos.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>By Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</source>
        <translation>Por Ilda Corvenar &lt;ilda.corvenar@velumar.example&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Visit the Velumar web site: www.velumar.example</source>
        <translation>Visite o site da Velumar: www.velumar.example</translation>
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
        <translation>Requisição HTTP GET</translation>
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
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web hook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now-playing file</source>
        <translation>Arquivo &quot;Tocando agora&quot;</translation>
    </message>
</context>
<context>
    <name>DestinationEditDialog</name>
    <message>
        <location filename="../src/ui/DestinationEditDialog.cpp" line="+81"/>
        <source>New destination</source>
        <translation>Novo destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On: songs go to this destination</source>
        <translation>&amp;Ligado: as músicas vão para este destino</translation>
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
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mount:</source>
        <translation>Ponto de &amp;montagem:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stream id:</source>
        <translation>&amp;ID do stream:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pass&amp;word:</source>
        <translation>Sen&amp;ha:</translation>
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
        <translation>&amp;Codificação:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A&amp;rtist/song separator:</source>
        <translation>Separador artista/mú&amp;sica:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system&apos;s certificates alone</source>
        <translation>só os certificados do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A PEM file with the authority that signed the server&apos;s certificate, trusted beside the system&apos;s</source>
        <translation>Um arquivo PEM com a autoridade que assinou o certificado do servidor, confiável além das do sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate authorit&amp;y file:</source>
        <translation>Arquivo da autori&amp;dade certificadora:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Browse...</source>
        <translation>Procur&amp;ar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the file</source>
        <translation>Procurar o arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File:</source>
        <translation>Ar&amp;quivo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form (URL-encoded)</source>
        <translation>Formulário (codificado como URL)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Body format:</source>
        <translation>&amp;Formato do corpo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty sends the format&apos;s default. {title}, {artist}, {song} and {time} are replaced, each escaped for the format.</source>
        <translation>Vazio envia o padrão do formato. {title}, {artist}, {song} e {time} são substituídos, cada um escapado para o formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Body &amp;template:</source>
        <translation>&amp;Modelo do corpo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One header a line, as Name: value. {password} is replaced by the password.</source>
        <translation>Um cabeçalho por linha, como Nome: valor. {password} é substituído pela senha.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Header lines:</source>
        <translation>&amp;Cabeçalhos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> songs</source>
        <translation> músicas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The songs before the one on the air that the file lists; 0: that one alone</source>
        <translation>As músicas antes da que está no ar que o arquivo lista; 0: só a que está no ar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History:</source>
        <translation>&amp;Histórico:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One pattern a line, matched against the title without regard to case: * is any run of characters and ? one character; a pattern between slashes is a regular expression.</source>
        <translation>Um padrão por linha, comparado ao título sem distinguir maiúsculas: * é qualquer sequência de caracteres e ? um caractere; um padrão entre barras é uma expressão regular.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sk&amp;ip rules:</source>
        <translation>Re&amp;gras para pular:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send nothing, keep the last title</source>
        <translation>Não enviar nada, manter o último título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send the replacement</source>
        <translation>Enviar o substituto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Matchin&amp;g titles:</source>
        <translation>Títulos co&amp;rrespondentes:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio Nord - the best of the north</source>
        <translation>Rádio Nord - o melhor do norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;eplacement:</source>
        <translation>Su&amp;bstituto:</translation>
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
        <translation>Quanto tempo depois de lido cada título sai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>Atras&amp;o:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No two updates closer than this; the newest title goes out at its end</source>
        <translation>Nunca duas atualizações mais próximas que isto; o título mais novo sai no final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Least interval:</source>
        <translation>Intervalo m&amp;ínimo:</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>File for the title</source>
        <translation>Arquivo para o título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Arquivos JSON (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give the destination a name.</source>
        <translation>Dê um nome ao destino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the receiver&apos;s host, for example http://localhost.</source>
        <translation>Digite o servidor do receptor, por exemplo http://localhost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Digite uma porta de 1 a 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an address that begins with http:// or https://, with a host.</source>
        <translation>Digite um endereço que comece com http:// ou https://, com um servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The address needs {title}, {artist} or {song} where the song goes.</source>
        <translation>O endereço precisa de {title}, {artist} ou {song} onde vai a música.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address: %1</source>
        <translation>Endereço: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server&apos;s address, for example http://localhost:8000.</source>
        <translation>Digite o endereço do servidor, por exemplo http://localhost:8000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the mount point, beginning with /, for example /live.</source>
        <translation>Digite o ponto de montagem, começando com /, por exemplo /live.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the server&apos;s password.</source>
        <translation>Digite a senha do servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the file the title is written to.</source>
        <translation>Digite o arquivo em que o título é gravado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the web hook&apos;s address, beginning with http:// or https://, with a host.</source>
        <translation>Digite o endereço do webhook, começando com http:// ou https://, com um servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Body template: %1</source>
        <translation>Modelo do corpo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Header line %1: %2</source>
        <translation>Cabeçalho %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the file the songs are written to.</source>
        <translation>Digite o arquivo em que as músicas são gravadas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header lines: %1 at most, not %2.</source>
        <translation>Linhas de cabeçalho: no máximo %1, não %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip rules: %1 at most, not %2.</source>
        <translation>Regras para pular: no máximo %1, não %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip rules: %1</source>
        <translation>Regras para pular: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the text that goes out instead of a title that matches a skip rule.</source>
        <translation>Digite o texto que sai no lugar de um título que corresponde a uma regra para pular.</translation>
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
        <translation>&amp;Destinos além do receptor da janela principal:</translation>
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
        <translation>Endereço</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sends the current song through the selected destination&apos;s rules now (Ctrl+T)</source>
        <translation>Envia agora a música atual pelas regras do destino escolhido (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Nothing sent yet</source>
        <translation>Nada enviado ainda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped by a rule</source>
        <translation>Pulado por uma regra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Remove the destination &quot;%1&quot;?</source>
        <translation>Remover o destino &quot;%1&quot;?</translation>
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
        <translation>%1 de %2 com falha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 destination on</source>
        <translation>1 destino ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 destinations on</source>
        <translation>%1 destinos ligados</translation>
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
        <translation>%1 de %2 destinos com falha: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/DestinationsSummary.cpp" line="+44"/>
        <source>Destinations: %1</source>
        <translation>Destinos: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destinations: all delivering again</source>
        <translation>Destinos: todos entregando de novo</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <location filename="../src/ui/ErrorGuard.h" line="+30"/>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>MetricsFileDialog</name>
    <message>
        <location filename="../src/ui/MetricsFileDialog.cpp" line="+13"/>
        <location line="+6"/>
        <source>Metrics file</source>
        <translation>Arquivo de métricas</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Metrics file:</source>
        <translation>Arquivo de &amp;métricas:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Metrics files (*.prom);;All files (*)</source>
        <translation>Arquivos de métricas (*.prom);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty: none. The exporters&apos; textfile collectors read the files ending in .prom in their folder. Save Settings keeps it.</source>
        <translation>Vazio: nenhum. Os coletores textfile dos exportadores leem os arquivos terminados em .prom na pasta deles. &quot;Salvar configurações&quot; o mantém.</translation>
    </message>
</context>
<context>
    <name>StatusNotices</name>
    <message>
        <location filename="../src/ui/StatusNotices.cpp" line="+45"/>
        <source>same song, not sent again</source>
        <translation>mesma música, não enviada de novo</translation>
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
        <translation>erro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>song file missing</source>
        <translation>arquivo da música ausente</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="+224"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+44"/>
        <source>ERROR: Invalid Host Name!</source>
        <translation>ERRO: Nome do servidor inválido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Invalid Port Number!</source>
        <translation>ERRO: Número de porta inválido!</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+1"/>
        <source>ERROR: Sending empty DJ Message</source>
        <translation>ERRO: A mensagem do DJ está vazia</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last Update %1</source>
        <translation>Última atualização: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="+82"/>
        <source>Configuration data saved!</source>
        <translation>Configurações salvas!</translation>
    </message>
    <message>
        <location filename="../src/events/DeliveryCore.cpp" line="-193"/>
        <source>ERROR: Test Failed!</source>
        <translation>ERRO: Falha no teste!</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Waiting for current song change</source>
        <translation>Aguardando a troca de música</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>ERROR: CurrentSong.txt not exist!</source>
        <translation>ERRO: CurrentSong.txt não existe!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR: CurrentSong.txt not found!</source>
        <translation>ERRO: CurrentSong.txt não encontrado!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped by User</source>
        <translation>Parado pelo usuário</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>%1 not found!</source>
        <translation>%1 não encontrado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 acess denied!</source>
        <translation>%1: acesso negado!</translation>
    </message>
    <message>
        <location filename="../src/events/HttpGet.cpp" line="+16"/>
        <source>ERROR: Connection failed!</source>
        <translation>ERRO: Falha na conexão!</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>not sent</source>
        <translation>não enviado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name not found</source>
        <translation>nome não encontrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>refused</source>
        <translation>recusada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unreachable</source>
        <translation>inacessível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time-out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reset</source>
        <translation>redefinida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rejeitada</translation>
    </message>
    <message>
        <location filename="../src/watch/UP_NotifyFile.h" line="+14"/>
        <source>File to watch doesn&apos;t exist</source>
        <translation>O arquivo a ser monitorado não existe</translation>
    </message>
    <message>
        <location filename="../src/destinations/BodyTemplate.cpp" line="+40"/>
        <source>%1 (at character %2)</source>
        <translation>%1 (no caractere %2)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The brace is not closed: a placeholder is %1</source>
        <translation>A chave não foi fechada: um marcador é %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>{%1} is not a placeholder: use %2</source>
        <translation>{%1} não é um marcador: use %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{password} cannot go into a body, only into a header line or the address</source>
        <translation>{password} não pode ir no corpo, só em um cabeçalho ou no endereço</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A header line is &quot;Name: value&quot;: no &quot;:&quot;</source>
        <translation>Um cabeçalho é &quot;Nome: valor&quot;: falta &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The header line has no name before &quot;:&quot;</source>
        <translation>O cabeçalho não tem nome antes de &quot;:&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A header&apos;s name is letters, digits and -!#$%&amp;&apos;*+.^_`|~ alone</source>
        <translation>O nome de um cabeçalho só tem letras, dígitos e -!#$%&amp;&apos;*+.^_`|~</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is set by the request itself</source>
        <translation>%1 é definido pela própria requisição</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A header&apos;s value holds no control character</source>
        <translation>O valor de um cabeçalho não pode ter caracteres de controle</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationRequest.cpp" line="+31"/>
        <source>not a valid URL</source>
        <translation>não é uma URL válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not an http or https URL</source>
        <translation>não é uma URL http ou https</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no host in the URL</source>
        <translation>não tem host na URL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template</source>
        <translation>O modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address</source>
        <translation>O endereço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address</source>
        <translation>O endereço do servidor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is wrong: %2</source>
        <translation>%1 está incorreto: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The body template is wrong: %1</source>
        <translation>O modelo do corpo está incorreto: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Header line %1 is wrong: %2</source>
        <translation>O cabeçalho %1 está incorreto: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Header line %1 (%2) holds a line break or another control character once filled in: not sent</source>
        <translation>O cabeçalho %1 (%2), depois de preenchido, tem uma quebra de linha ou outro caractere de controle: não enviado</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No file is named</source>
        <translation>Nenhum arquivo indicado</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Unknown kind of destination</source>
        <translation>Tipo de destino desconhecido</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationSettings.cpp" line="+109"/>
        <source>&quot;%1&quot; is not a valid destination id</source>
        <translation>&quot;%1&quot; não é um identificador de destino válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The destination id &quot;%1&quot; is used twice</source>
        <translation>O identificador de destino &quot;%1&quot; é usado duas vezes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1, %2: %3</source>
        <translation>Destino %1, %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>delay</source>
        <translation>o atraso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>least interval</source>
        <translation>o intervalo mínimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>history</source>
        <translation>o histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of skip rules</source>
        <translation>o número de regras para pular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number of header lines</source>
        <translation>o número de cabeçalhos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Destination %1: the %2 %3 is not within %4 to %5</source>
        <translation>Destino %1: %2 (%3) não está entre %4 e %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Destination %1: %2 is %3, but %4 is missing or empty</source>
        <translation>Destino %1: %2 é %3, mas %4 está faltando ou vazio</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Destination %1: &quot;%2&quot; is not %3</source>
        <translation>Destino %1: &quot;%2&quot; não é %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Destination %1: &quot;%2&quot; is not a kind of destination</source>
        <translation>Destino %1: &quot;%2&quot; não é um tipo de destino</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination %1: the stream id %2 is not 1 or more</source>
        <translation>Destino %1: o ID do stream %2 não é 1 ou mais</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Destination %1: &quot;%2&quot; is not a charset</source>
        <translation>Destino %1: &quot;%2&quot; não é um conjunto de caracteres</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1 (destination %2, &quot;%3&quot;, left off and kept in the file as it is)</source>
        <translation>%1 (destino %2, &quot;%3&quot;, deixado de fora e mantido como está no arquivo)</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationState.cpp" line="+17"/>
        <source>%1, next try in %2</source>
        <translation>%1, próxima tentativa em %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting until %1</source>
        <translation>Aguardando até %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+20"/>
        <location filename="../src/destinations/HttpTransport.cpp" line="+61"/>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for its password</source>
        <translation>Aguardando sua senha</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Rule %1 gave up on the title (its match limit), taken as a match</source>
        <translation>A regra %1 desistiu do título (seu limite de comparação), considerada uma correspondência</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Skipped by rule %1</source>
        <translation>Pulado pela regra %1</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Not delivered: %1</source>
        <translation>Não entregue: %1</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>%1, retry %2 under way</source>
        <translation>%1, nova tentativa %2 em andamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, sending again</source>
        <translation>%1, enviando novamente</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Replaced by rule %1</source>
        <translation>Substituído pela regra %1</translation>
    </message>
    <message>
        <location filename="../src/destinations/DestinationWorker.cpp" line="+11"/>
        <source>No receiver (%1)</source>
        <translation>Nenhum receptor (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered &quot;%1&quot;</source>
        <translation>O receptor respondeu &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The receiver answered HTTP %1 (%2)</source>
        <translation>O receptor respondeu HTTP %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request failed (%1)</source>
        <translation>A requisição falhou (%1)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Writing the file did not end within %1 s</source>
        <translation>A gravação do arquivo não terminou em %1 s</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>stopped before an answer</source>
        <translation>parado antes de uma resposta</translation>
    </message>
    <message>
        <location filename="../src/destinations/HttpTransport.cpp" line="-11"/>
        <source>Certificate error: %1</source>
        <translation>Erro de certificado: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wrong user name or password (%1)</source>
        <translation>Usuário ou senha incorretos (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error (%1)</source>
        <translation>Erro do servidor (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused (%1)</source>
        <translation>Recusado (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host not found</source>
        <translation>Host não encontrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer in time</source>
        <translation>Sem resposta a tempo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No answer in time (none complete within %1)</source>
        <translation>Sem resposta a tempo (nenhuma completa em %1)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>No certificate in &quot;%1&quot;</source>
        <translation>Nenhum certificado em &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This build has no TLS</source>
        <translation>Esta versão não tem TLS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server&apos;s answer passed %1 MiB, not read further</source>
        <translation>A resposta do servidor passou de %1 MiB, não foi lida além disso</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More than %1 redirects, not followed further: %2</source>
        <translation>Mais de %1 redirecionamentos, não seguidos além disso: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected to an address that is not http or https, not followed: %1</source>
        <translation>Redirecionado para um endereço que não é http nem https, não seguido: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redirected from https down to http, not followed: %1</source>
        <translation>Redirecionado de https para http, não seguido: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redirected to another server, not followed (the password goes only to %1): %2</source>
        <translation>Redirecionado para outro servidor, não seguido (a senha só vai para %1): %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Redirected to another server, not followed (the hook&apos;s header lines go only to %1): %2</source>
        <translation>Redirecionado para outro servidor, não seguido (os cabeçalhos do webhook só vão para %1): %2</translation>
    </message>
    <message>
        <location filename="../src/destinations/SkipRules.cpp" line="+64"/>
        <source>Rule %1: %2</source>
        <translation>Regra %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rule %1: %2 at position %3</source>
        <translation>Regra %1: %2 na posição %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the pattern is empty</source>
        <translation>o padrão está vazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the pattern is longer than %1 characters</source>
        <translation>o padrão tem mais de %1 caracteres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>half a surrogate pair</source>
        <translation>metade de um par substituto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>settings of the engine&apos;s limits and speed are not allowed</source>
        <translation>não são permitidos ajustes dos limites e da velocidade do mecanismo</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;: its folder does not exist</source>
        <translation>Não é possível gravar &quot;%1&quot;: a pasta dele não existe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write &quot;%1&quot;: it is a folder</source>
        <translation>Não é possível gravar &quot;%1&quot;: é uma pasta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write &quot;%1&quot;: it is not a regular file (a pipe or a device)</source>
        <translation>Não é possível gravar &quot;%1&quot;: não é um arquivo comum (um pipe ou um dispositivo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>Não é possível gravar &quot;%1&quot;: o arquivo é somente leitura</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write &quot;%1&quot;: its folder cannot be written (%2)</source>
        <translation>Não é possível gravar &quot;%1&quot;: não é possível gravar na pasta dele (%2)</translation>
    </message>
    <message>
        <location filename="../src/destinations/TextFileWriter_posix.cpp" line="+27"/>
        <location filename="../src/settings/AtomicFile_posix.cpp" line="+29"/>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+21"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the symbolic link &quot;%1&quot; belongs to another user (uid %2) in a sticky folder that anyone may write to, and is not followed</source>
        <translation>o link simbólico &quot;%1&quot; pertence a outro usuário (uid %2) em uma pasta sticky em que qualquer um pode gravar, e não é seguido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>more than %1 symbolic links lead to the file</source>
        <translation>mais de %1 links simbólicos levam ao arquivo</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceShell.cpp" line="+34"/>
        <source>names no receiver (Host is empty)</source>
        <translation>não indica nenhum receptor (Host está vazio)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>names no receiver (Port is empty)</source>
        <translation>não indica nenhum receptor (Port está vazio)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>names no song file (TextFile is empty)</source>
        <translation>não indica nenhum arquivo da música (TextFile está vazio)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>names a receiver that cannot be sent to (Host &quot;%1&quot; is no http:// address with a host name)</source>
        <translation>indica um receptor para o qual não se pode enviar (Host &quot;%1&quot; não é um endereço http:// com nome de host)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>names a receiver that cannot be sent to (Port %1 is not between 1 and 65535)</source>
        <translation>indica um receptor para o qual não se pode enviar (Port %1 não está entre 1 e 65535)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Song file %1 not found</source>
        <translation>Arquivo da música %1 não encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song file %1 not found: no such folder</source>
        <translation>Arquivo da música %1 não encontrado: a pasta não existe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song file %1 cannot be read (access denied)</source>
        <translation>O arquivo da música %1 não pode ser lido (acesso negado)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Settings file %1 not found: write it with the window&apos;s File &gt; Save Settings</source>
        <translation>Arquivo de configurações %1 não encontrado: grave-o com Arquivo &gt; Salvar configurações da janela</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Settings file %1 cannot be read: %2</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings file %1 %2</source>
        <translation>O arquivo de configurações %1 %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings refused: %1; the settings in force stay</source>
        <translation>Configurações recusadas: %1; as configurações em vigor continuam</translation>
    </message>
    <message>
        <location filename="../src/service/ServiceStatus.cpp" line="+24"/>
        <source>%1: skip rule does not parse: %2</source>
        <translation>%1: uma regra para pular não é válida: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination not read: %1</source>
        <translation>Destino não lido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metrics file not written: %1</source>
        <translation>Arquivo de métricas não gravado: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/UC_XMLConfig.cpp" line="+73"/>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <location filename="../src/settings/XMLDocument.cpp" line="+28"/>
        <source>Document is empty</source>
        <translation>O documento está vazio</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1<byte value="xd"/>
Line: %2<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
Linha: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>&quot;%1&quot; is not a valid name for a settings file</source>
        <translation>&quot;%1&quot; não é um nome válido para um arquivo de configurações</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file is larger than %1 MB</source>
        <translation>O arquivo de configurações tem mais de %1 MB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Entity declarations are not allowed in a settings file</source>
        <translation>Declarações de entidades não são permitidas em um arquivo de configurações</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The settings could not be converted to %1</source>
        <translation>Não foi possível converter as configurações para %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The value of %1 in %2 holds a character that a settings file cannot store</source>
        <translation>O valor de %1 em %2 tem um caractere que um arquivo de configurações não pode guardar</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile.cpp" line="+36"/>
        <source>Cannot create the folder &quot;%1&quot; for &quot;%2&quot;: %3</source>
        <translation>Não é possível criar a pasta &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../src/settings/AtomicFile_windows.cpp" line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2<byte value="xd"/>
The new contents are kept in &quot;%3&quot;.</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2<byte value="xd"/>
O novo conteúdo está guardado em &quot;%3&quot;.</translation>
    </message>
    <message>
        <location filename="../src/settings/OwnerOnlyFile_posix.cpp" line="+20"/>
        <location filename="../src/settings/OwnerOnlyFile_windows.cpp" line="+21"/>
        <source>Cannot make &quot;%1&quot; private to its owner: %2</source>
        <translation>Não é possível tornar &quot;%1&quot; privado para o seu dono: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <location filename="../src/ui/FileNameEdit.cpp" line="+44"/>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Procurar</translation>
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
        <translation>Iniciar ao abrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>DJ Send Message</source>
        <translation>Enviar mensagem do DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ message</source>
        <translation>Mensagem do DJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;CurrentSong.txt&apos; File</source>
        <translation>Arquivo &quot;CurrentSong.txt&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Current Song Text</source>
        <translation>Texto da música atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current song text</source>
        <translation>Texto da música atual</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="+26"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+150"/>
        <source>Start Auto Update</source>
        <translation>Iniciar atualização</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Adaptor</source>
        <translation>Testar adaptador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salvar configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Destinations...</source>
        <translation>&amp;Destinos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Metrics file...</source>
        <translation>Arquivo de &amp;métricas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide window</source>
        <translation>&amp;Ocultar janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_Quorvel.cpp" line="+77"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-81"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelController.cpp" line="-6"/>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="+81"/>
        <source>Stop Auto Update</source>
        <translation>Parar atualização</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+64"/>
        <source>Stop Adaptor</source>
        <translation>Parar adaptador</translation>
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
        <translation>Destinos em &quot;%1&quot; não lidos:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelLanguage.cpp" line="-101"/>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelTray.cpp" line="+1"/>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../src/ui/UF_QuorvelSettings.cpp" line="-11"/>
        <source>Settings file &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Arquivo de configurações &quot;%1&quot;:<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
