<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>Falha ao criar um item</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>Falha ao concluir um item</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>Falha ao abrir o arquivo compactado</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>Falha ao ler o próximo item</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>Falha ao ler os dados de um item</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>Falha ao gravar os dados de um item</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>Ocorreu um erro ao baixar os dados. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>Ocorreu um erro ao baixar o mod. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>Ocorreu um erro ao baixar a atualização. Veja a barra de status para mais informações. Tente novamente mais tarde ou atualize baixando o instalador de novo no site.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>Ocorreu um erro ao instalar o mod. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>Ocorreu um erro ao instalar o carregador de mods. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>Ocorreu um erro ao desinstalar o mod. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>Não foi possível conectar ao servidor. Veja a barra de status para mais informações e tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>Não há espaço livre suficiente no disco para o download: %1 necessários, %2 livres.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>O servidor enviou uma parte do arquivo diferente da que foi pedida.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>O servidor respondeu HTTP %1 e não parou de enviar dados.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>Os dados baixados têm um hash incorreto.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Download cancelado.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>Não foi possível gravar os dados no disco.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>O arquivo no disco não corresponde ao que foi gravado.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>Não foi possível gravar a pasta no disco.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>O caminho é absoluto: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>O caminho não indica nenhum arquivo: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>O destino do hard link é absoluto: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>O caminho não é um nome de arquivo comum no Windows: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Sobre o Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Log: nenhum nesta execução</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>Não foi possível abrir a pasta de logs: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>O caminho &quot;%1&quot; não pode ser registrado.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 não consta no registro da instalação.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>Não foi possível guardar o original de %1 para Desinstalar: %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Escolha a pasta do Kavra</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Informe um caminho de instalação que exista.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>Esta não parece ser uma pasta do Kavra completa.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Pasta de instalação do Kavra</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Pasta do Kavra:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Pasta do Kavra</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>o mod não tem ID</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>uma pasta ou arquivo do registro é um link ou é de um tipo errado</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>uma pasta dos arquivos guardados é um link</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>O mod não tem ID.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Uma pasta do registro é um link.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>Não foi possível criar a pasta do registro.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>Não foi possível gravar a pasta do registro no disco.</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>Mods instalados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado em</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>Mods instalados</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Procurando atualizações...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>Desinstalar %1? Os arquivos do mod serão retirados da pasta do jogo, e os arquivos que ele substituiu ou removeu serão restaurados.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

Este mod executou um patcher durante a instalação: as alterações do patcher não podem ser desfeitas.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>%n atualização disponível</numerusform>
            <numerusform>%n atualizações disponíveis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Atualização do carregador de mods</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Há uma atualização disponível para o carregador de mods. Clique em Atualizar para instalar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Mods no Proton</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>No Proton, os mods podem não funcionar: ele carrega o próprio dinput8.dll em vez do carregador de mods, a menos que as opções de inicialização do jogo indiquem o contrário. Na Steam, defina as opções de inicialização do jogo (Propriedades, Geral) como:</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Copiar opções de inicialização</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Pesquisar mods</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Parar o que está em andamento (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>Mods instalados...</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Atualizar tudo</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Atualização do carregador de mods</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Opções de inicialização</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>Não mostrar mais as opções de inicialização</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Categorias de mods</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Instalação do mod selecionado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir pasta de logs</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Sobre o Kavra Vodavi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>MergeDirectory</name>
    <message>
        <source>Could not replace %1: %2.</source>
        <translation>Não foi possível substituir %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Não foi possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>Não foi possível gravar a pasta do jogo no disco: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>Baixando %1...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Instalação de %1 cancelada.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>Extraindo %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>Não foi possível criar o arquivo temporário!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>O arquivo compactado está vazio.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>O servidor não informou um hash SHA-256 válido para %1.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Notas do mod</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamanho: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Removendo a versão %1 de %2...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>O arquivo compactado baixado está vazio. Relate isso como um bug.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Instalar %1 substituiria arquivos gravados por outros mods instalados:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1: %n arquivo</numerusform>
            <numerusform>%1: %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Se você desinstalar qualquer um deles depois, cada um ainda vai restaurar o que encontrou.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Sobreposição de mods</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Informações do mod</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>O mod foi instalado com sucesso. Ele tem as seguintes notas:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>O carregador de mods não está no arquivo compactado.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>Falha ao substituir o carregador de mods.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>Falha ao instalar o carregador de mods.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>%1 instalada; %2 disponível</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Última instalação</translation>
    </message>
</context>
<context>
    <name>ModlistTabWidget</name>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Verificando o patcher em %1...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Aplicando %1...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>Falha ao verificar o patcher.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>Falha ao carregar o patcher.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>O patcher é inválido.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>O patcher falhou: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>O patcher carrega &quot;%1&quot;, que não é uma biblioteca do sistema.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>ele foi gravado em um formato que esta versão não conhece</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ele está danificado</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>Não foi possível retirar a versão instalada: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>O registro de uma instalação anterior não pode ser usado: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>Não foi possível gravar a pasta do jogo no disco.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>Não foi possível salvar o registro da instalação: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>&quot;%1&quot; na pasta do jogo é um link ou está atrás de um: a instalação não altera nada através de links.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>O servidor parou de responder: nada foi recebido por %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>O servidor respondeu com um redirecionamento (HTTP %1), que os downloads não seguem.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>A resposta do servidor é maior que %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>O certificado do servidor foi recusado: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>O servidor não completou o cabeçalho da resposta em %1 segundos.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>O cabeçalho da resposta do servidor é maior que %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Baixando a atualização %1...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Atualização cancelada.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Verificando a atualização %1...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Instalando a atualização %1...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>Falha ao iniciar o instalador. Tente novamente ou atualize baixando o instalador de novo no site.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>Não foi possível validar o instalador!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Cancelado: o catálogo não foi carregado.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>Não foi possível obter do servidor todas as informações necessárias. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Baixando a lista de mods disponíveis...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Versão desatualizada</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Há uma atualização do Kavra Vodavi disponível. Atualize baixando o instalador de novo no site.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Há uma atualização do Kavra Vodavi disponível. Ela será baixada agora.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Preparando a atualização %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>Não foi possível criar uma pasta para baixar a atualização!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>Não foi possível criar um arquivo para baixar a atualização!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>O endereço da atualização não é um endereço seguro do servidor: %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Apenas as primeiras %L1 das %L2 categorias do catálogo são exibidas.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Apenas os primeiros %L1 dos %L2 mods do catálogo são exibidos.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>ERRO: %1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>AVISO: %1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>O registro deste mod não pode ser usado: %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>Nenhum registro da instalação deste mod foi encontrado.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>Não foi possível remover o registro deste mod.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>Não foi possível restaurar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>Não foi possível remover &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>Não foi possível registrar &quot;%1&quot; para outro mod.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>Não foi possível guardar &quot;%1&quot; para outro mod.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>Não foi possível remover a cópia guardada de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>Não foi possível desfazer &quot;%1&quot;: uma pasta no caminho até ele, na pasta do jogo, é um link.</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>Desinstalando %1...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n arquivo alterado desde a instalação de %1 foi mantido como está:</numerusform>
            <numerusform>%n arquivos alterados desde a instalação de %1 foram mantidos como estão:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
</TS>
