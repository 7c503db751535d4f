<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>Eintrag konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>Eintrag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>Archiv konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>Nächster Eintrag konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>Daten eines Eintrags konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>Daten eines Eintrags konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>Beim Herunterladen der Daten ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>Beim Herunterladen der Mod ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal oder lade zum Aktualisieren das Installationsprogramm erneut von der Website herunter.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>Bei der Installation der Mod ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>Bei der Installation des Mod-Loaders ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>Bei der Deinstallation der Mod ist ein Fehler aufgetreten. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>Keine Verbindung zum Server möglich. Details findest du in der Statusleiste. Versuche es später noch einmal.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>Nicht genug freier Speicherplatz für den Download: %1 benötigt, %2 frei.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>Der Server hat einen anderen Teil der Datei gesendet als angefordert.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>Der Server hat mit HTTP %1 geantwortet und hört nicht auf zu senden.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>Die heruntergeladenen Daten haben einen falschen Hash.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Download abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>Die Daten konnten nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>Die Datei auf dem Datenträger stimmt nicht mit dem Geschriebenen überein.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>Der Ordner konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>Pfad ist absolut: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>Pfad bezeichnet keine Datei: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>Ziel des Hardlinks ist absolut: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>Pfad ist unter Windows kein gewöhnlicher Dateiname: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Über Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Log-Datei: keine bei diesem Start</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Log-Datei: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>Der Log-Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>Der Pfad „%1“ kann nicht protokolliert werden.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 steht nicht im Protokoll der Installation.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>Das Original von %1 konnte nicht für „Deinstallieren“ aufbewahrt werden: %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Kavra-Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Bitte gib einen Installationspfad an, der existiert.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>Das scheint kein vollständiges Kavra-Verzeichnis zu sein.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Kavra-Installationsverzeichnis</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Kavra-Verzeichnis:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Kavra-Verzeichnis</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>die Mod hat keine ID</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>ein Ordner oder eine Datei des Protokolls ist ein Link oder vom falschen Typ</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>ein Ordner der aufbewahrten Dateien ist ein Link</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>Die Mod hat keine ID.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Ein Ordner des Protokolls ist ein Link.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>Der Ordner des Protokolls konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>Der Ordner des Protokolls konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>Installierte Mods</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>Installierte Mods</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>%1 deinstallieren? Die Dateien der Mod werden aus dem Spielverzeichnis entfernt, und die Dateien, die sie ersetzt oder entfernt hat, werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

Diese Mod hat bei der Installation einen Patcher ausgeführt: Die Änderungen des Patchers lassen sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>%n Update verfügbar</numerusform>
            <numerusform>%n Updates verfügbar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Update für den Mod-Loader</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Für den Mod-Loader ist ein Update verfügbar. Klicke auf „Aktualisieren“, um es zu installieren.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Mods unter Proton</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>Unter Proton wirken Mods möglicherweise nicht: Proton lädt seine eigene dinput8.dll statt des Mod-Loaders, sofern die Startoptionen des Spiels das nicht überschreiben. Setze in Steam die Startoptionen des Spiels (Eigenschaften, Allgemein) auf:</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Startoptionen kopieren</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Mods suchen</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Laufenden Vorgang abbrechen (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>Installierte Mods...</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Update des Mod-Loaders</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>Startoptionen nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Mod-Kategorien</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Installation der ausgewählten Mod</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Log-Ordner öffnen</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>Über Kavra Vodavi</translation>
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
        <translation>%1 konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>dort liegt eine Datei dieses Namens</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>Das Spielverzeichnis konnte nicht auf den Datenträger geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Installation von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>%1 wird entpackt...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>Temporäre Datei kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>Archiv ist leer.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>Der Server hat keinen gültigen SHA-256-Hash für %1 angegeben.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Hinweise zur Mod</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Version %1 von %2 wird entfernt...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>Das heruntergeladene Archiv ist leer. Bitte melde das als Fehler.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Die Installation von %1 würde Dateien ersetzen, die andere installierte Mods geschrieben haben:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1: %n Datei</numerusform>
            <numerusform>%1: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Wenn du später eine dieser Mods deinstallierst, stellt trotzdem jede wieder her, was sie vorgefunden hat.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Mods überschneiden sich</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Informationen zur Mod</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>Die Mod wurde erfolgreich installiert. Sie enthält folgende Hinweise:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>Mod-Loader fehlt im Archiv.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>Mod-Loader konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>Mod-Loader konnte nicht installiert werden.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>Installiert: %1; verfügbar: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Zuletzt installiert</translation>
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
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Patcher in %1 wird überprüft...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>%1 wird angewendet...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>Patcher konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>Patcher konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>Patcher ist ungültig.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>Patchen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>Patcher lädt „%1“, und das ist keine Systembibliothek.</translation>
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
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>es wurde in einem Format geschrieben, das diese Version nicht kennt</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>Die installierte Version konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>Das Protokoll einer früheren Installation kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>Das Spielverzeichnis konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>Das Protokoll der Installation konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>„%1“ im Spielverzeichnis ist ein Link oder liegt hinter einem: Die Installation ändert nichts über Links.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>Der Server antwortet nicht mehr: Seit %1 Sekunden ist nichts angekommen.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>Der Server hat mit einer Weiterleitung (HTTP %1) geantwortet. Downloads folgen keinen Weiterleitungen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Die Antwort des Servers ist größer als %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>Das Zertifikat des Servers wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>Der Server hat den Kopf seiner Antwort nicht innerhalb von %1 Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>Der Kopf der Antwort des Servers ist größer als %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Update %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Update abgebrochen.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Update %1 wird überprüft...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Update %1 wird installiert...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden. Versuche es noch einmal oder lade zum Aktualisieren das Installationsprogramm erneut von der Website herunter.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>Das Installationsprogramm konnte nicht überprüft werden!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Abgebrochen: Der Katalog wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>Nicht alle benötigten Informationen konnten vom Server abgerufen werden. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Verfügbare Mods werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Ein Update für Kavra Vodavi ist verfügbar. Lade zum Aktualisieren bitte das Installationsprogramm erneut von der Website herunter.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Ein Update für Kavra Vodavi ist verfügbar. Das Update wird jetzt heruntergeladen.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Update %1 wird vorbereitet...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>Verzeichnis für den Download des Updates kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>Datei für den Download des Updates kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>Die Adresse des Updates ist keine sichere Adresse des Servers: %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Nur die ersten %L1 der %L2 Kategorien des Katalogs werden angezeigt.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Nur die ersten %L1 der %L2 Mods des Katalogs werden angezeigt.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>WARNUNG: %1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>Das Protokoll dieser Mod kann nicht verwendet werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>Für die Installation dieser Mod wurde kein Protokoll gefunden.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>Das Protokoll dieser Mod konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>„%1“ konnte nicht für eine andere Mod protokolliert werden.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>„%1“ konnte nicht für eine andere Mod aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>Die aufbewahrte Kopie von „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>„%1“ konnte nicht zurückgenommen werden: Ein Ordner auf dem Weg dorthin im Spielverzeichnis ist ein Link.</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>%1 wird deinstalliert...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n Datei wurde seit der Installation von %1 geändert und bleibt, wie sie ist:</numerusform>
            <numerusform>%n Dateien wurden seit der Installation von %1 geändert und bleiben, wie sie sind:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
</TS>
