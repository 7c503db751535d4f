<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>No se pudo crear una entrada</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>No se pudo terminar una entrada</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>No se pudo abrir el archivo comprimido</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>No se pudo leer la siguiente entrada</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>No se pudieron leer los datos de una entrada</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>No se pudieron escribir los datos de una entrada</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>Se produjo un error al descargar los datos. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>Se produjo un error al descargar el mod. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>Se produjo un error al descargar la actualización. Consulta la barra de estado para más información. Vuelve a intentarlo más tarde o actualiza descargando de nuevo el instalador desde la web.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>Se produjo un error al instalar el mod. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>Se produjo un error al instalar el cargador de mods. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>Se produjo un error al desinstalar el mod. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>No se pudo conectar con el servidor. Consulta la barra de estado para más información y vuelve a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>No hay suficiente espacio libre en el disco para la descarga: se necesitan %1 y hay %2 libres.</translation>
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
        <translation>El servidor envió un fragmento del archivo distinto del que se pidió.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>El servidor respondió HTTP %1 y no dejaba de enviar datos.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>Los datos descargados tienen un hash incorrecto.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Descarga cancelada.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>No se pudieron escribir los datos en el disco.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>El archivo del disco no coincide con lo que se escribió.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>No se pudo escribir la carpeta en el disco.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>La ruta es absoluta: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>La ruta no indica ningún archivo: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>El destino del enlace duro es absoluto: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>La ruta no es un nombre de archivo normal en Windows: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Acerca de Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Log: ninguno en esta sesión</translation>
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
        <translation>No se pudo abrir la carpeta de logs: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>No se puede registrar la ruta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 no figura en el registro de la instalación.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>No se pudo guardar el original de %1 para Desinstalar: %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Elige la carpeta de Kavra</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Debes indicar una ruta de instalación que exista.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>Parece que esta no es una carpeta de Kavra completa.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Carpeta de instalación de Kavra</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Carpeta de Kavra:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Carpeta de Kavra</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>el mod no tiene ID</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>una carpeta o un archivo del registro es un enlace o no es del tipo correcto</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>una carpeta de los archivos conservados es un enlace</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>El mod no tiene ID.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Una carpeta del registro es un enlace.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>No se pudo crear la carpeta del registro.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>No se pudo escribir la carpeta del registro en el disco.</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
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
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>¿Desinstalar %1? Sus archivos se quitarán de la carpeta del juego y se restaurarán los archivos que reemplazó o eliminó.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

Este mod ejecutó un parcheador al instalarse: los cambios del parcheador no se pueden deshacer.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>%n actualización disponible</numerusform>
            <numerusform>%n actualizaciones disponibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Actualización del cargador de mods</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Hay una actualización disponible para el cargador de mods. Haz clic en Actualizar para instalarla.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Mods con Proton</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>Con Proton, puede que los mods no funcionen: Proton carga su propio dinput8.dll en lugar del cargador de mods, salvo que las opciones de lanzamiento del juego indiquen otra cosa. En Steam, pon esto en las opciones de lanzamiento del juego (Propiedades, General):</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Copiar opciones de lanzamiento</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Buscar mods</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Detener lo que está en curso (Esc)</translation>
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
        <translation>Actualizar todo</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Actualizar el cargador de mods</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Opciones de lanzamiento</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>No volver a mostrar las opciones de lanzamiento</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Categorías de mods</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Instalar el mod seleccionado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de logs</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Acerca de Kavra Vodavi</translation>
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
        <translation>No se pudo reemplazar %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>No se pudo crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>No se pudo escribir la carpeta del juego en el disco: %1.</translation>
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
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Instalación de %1 cancelada.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>Extrayendo %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>¡No se puede crear el archivo temporal!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>El archivo comprimido está vacío.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>El servidor no dio un hash SHA-256 válido para %1.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Notas del mod</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Quitando la versión %1 de %2...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>El archivo comprimido descargado está vacío. Informa de ello como un error.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Instalar %1 reemplazaría archivos que escribieron otros mods instalados:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1: %n archivo</numerusform>
            <numerusform>%1: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Aunque más adelante desinstales cualquiera de ellos, cada uno seguirá restaurando lo que encontró.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Mods que se solapan</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Información del mod</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>El mod se instaló correctamente. Tiene las siguientes notas:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>Falta el cargador de mods en el archivo comprimido.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>No se pudo reemplazar el cargador de mods.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>No se pudo instalar el cargador de mods.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>Instalada: %1; disponible: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Última instalación</translation>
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
        <translation>%1 no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Verificando el parcheador de %1...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Aplicando %1...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>No se pudo verificar el parcheador.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>No se pudo cargar el parcheador.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>El parcheador no es válido.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>Falló el parcheo: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>El parcheador carga &quot;%1&quot;, que no es una biblioteca del sistema.</translation>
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
        <translation>se escribió en un formato que esta versión no reconoce</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>No se pudo quitar la versión instalada: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>No se puede usar el registro de una instalación anterior: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>No se pudo escribir la carpeta del juego en el disco.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>No se pudo guardar el registro de la instalación: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>&quot;%1&quot; en la carpeta del juego es un enlace o está detrás de uno: la instalación no cambia nada a través de enlaces.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>El servidor dejó de responder: no llegó nada en %1 segundos.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>El servidor respondió con una redirección (HTTP %1), y las descargas no siguen redirecciones.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>La respuesta del servidor ocupa más de %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>Se rechazó el certificado del servidor: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>El servidor no completó la cabecera de su respuesta en %1 segundos.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>La cabecera de la respuesta del servidor ocupa más de %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Descargando la actualización %1...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Actualización cancelada.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Verificando la actualización %1...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Instalando la actualización %1...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>No se pudo iniciar el instalador. Vuelve a intentarlo o actualiza descargando de nuevo el instalador desde la web.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>¡No se pudo validar el instalador!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Cancelado: no se cargó el catálogo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>No se pudo obtener del servidor toda la información necesaria. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Descargando los mods disponibles...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Versión desactualizada</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Hay una actualización de Kavra Vodavi disponible. Actualiza descargando de nuevo el instalador desde la web.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Hay una actualización de Kavra Vodavi disponible. Se descargará ahora.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Preparando la actualización %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>¡No se puede crear una carpeta para descargar la actualización!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>¡No se puede crear un archivo para descargar la actualización!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>La dirección de la actualización no es una dirección segura del servidor: %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Solo se muestran las primeras %L1 de las %L2 categorías del catálogo.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Solo se muestran los primeros %L1 de los %L2 mods del catálogo.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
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
        <translation>No se puede usar el registro de este mod: %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>No se encontró ningún registro de la instalación de este mod.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>No se pudo eliminar el registro de este mod.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>No se pudo restaurar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>No se pudo eliminar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>No se pudo registrar &quot;%1&quot; para otro mod.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>No se pudo conservar &quot;%1&quot; para otro mod.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>No se pudo eliminar la copia conservada de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>No se pudo deshacer &quot;%1&quot;: una carpeta de su ruta en la carpeta del juego es un enlace.</translation>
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
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n archivo modificado desde que se instaló %1 se ha dejado como estaba:</numerusform>
            <numerusform>%n archivos modificados desde que se instaló %1 se han dejado como estaban:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
