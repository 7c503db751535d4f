<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>Nie udało się utworzyć elementu archiwum</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>Nie udało się dokończyć elementu archiwum</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>Nie udało się otworzyć archiwum</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>Nie udało się odczytać kolejnego elementu archiwum</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>Nie udało się odczytać danych elementu archiwum</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>Nie udało się zapisać danych elementu archiwum</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>Wystąpił błąd podczas pobierania danych. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>Wystąpił błąd podczas pobierania moda. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>Wystąpił błąd podczas pobierania aktualizacji. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później lub zaktualizuj program, pobierając ponownie instalator ze strony internetowej.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>Wystąpił błąd podczas instalacji moda. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>Wystąpił błąd podczas instalacji loadera modów. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>Wystąpił błąd podczas odinstalowywania moda. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>Nie udało się połączyć z serwerem. Szczegóły znajdziesz na pasku stanu. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>Za mało wolnego miejsca na dysku do pobrania: potrzeba %1, wolne %2.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>Serwer przesłał inną część pliku niż żądana.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>Serwer odpowiedział kodem HTTP %1 i nie przestawał wysyłać danych.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>Pobrane dane mają nieprawidłową sumę kontrolną.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Anulowano pobieranie.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>Nie udało się zapisać danych na dysku.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>Plik na dysku różni się od tego, co zostało zapisane.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>Nie udało się zapisać folderu na dysku.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>Ścieżka jest bezwzględna: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>Ścieżka nie wskazuje żadnego pliku: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>Cel twardego dowiązania jest ścieżką bezwzględną: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>Ścieżka nie jest zwykłą nazwą pliku w systemie Windows: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>O programie Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Log: brak w tym uruchomieniu</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serwer: %1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>Nie udało się otworzyć folderu logów: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>Nie można dodać ścieżki „%1” do zapisu instalacji.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 nie figuruje w zapisie instalacji.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>Nie udało się zachować oryginału %1 na potrzeby odinstalowania: %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Wybierz folder gry Kavra</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Podaj istniejącą ścieżkę instalacji.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>To chyba nie jest kompletny folder gry Kavra.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Folder instalacji gry Kavra</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Folder gry Kavra:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Folder gry Kavra</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>mod nie ma identyfikatora</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>folder lub plik zapisu jest dowiązaniem albo ma zły typ</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>folder zachowanych plików jest dowiązaniem</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>Mod nie ma identyfikatora.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Folder zapisu jest dowiązaniem.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>Nie udało się utworzyć folderu zapisu.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>Nie udało się zapisać folderu zapisu na dysku.</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>Zainstalowane mody</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowano</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>Zainstalowane mody</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>Odinstalować %1? Jego pliki zostaną usunięte z folderu gry, a pliki, które zastąpił lub usunął, wrócą na swoje miejsce.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

Ten mod podczas instalacji uruchomił patcher: zmian wprowadzonych przez patcher nie da się cofnąć.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>Dostępna %n aktualizacja</numerusform>
            <numerusform>Dostępne %n aktualizacje</numerusform>
            <numerusform>Dostępnych %n aktualizacji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Aktualizacja loadera modów</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Dostępna jest aktualizacja loadera modów. Kliknij „Aktualizuj”, aby ją zainstalować.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Mody w Protonie</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>W Protonie mody mogą nie działać: Proton wczytuje własny plik dinput8.dll zamiast loadera modów, chyba że opcje uruchamiania gry to zmienią. W Steamie ustaw opcje uruchamiania gry (Właściwości, Ogólne) na:</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Kopiuj opcje uruchamiania</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Wyszukiwanie modów</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Zatrzymaj bieżące działanie (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mody</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>Zainstalowane mody...</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Aktualizuj wszystkie</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Aktualizacja loadera modów</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Opcje uruchamiania</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>Trwałe ukrycie opcji uruchamiania</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Kategorie modów</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Instalacja wybranego moda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Otwórz folder logów</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>O programie Kavra Vodavi</translation>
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
        <translation>Nie udało się zastąpić %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Nie udało się utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>istnieje tam plik o tej nazwie</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>Nie udało się zapisać folderu gry na dysku: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>Pobieranie %1...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Anulowano instalację %1.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>Rozpakowywanie %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>Nie można utworzyć pliku tymczasowego!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>Archiwum jest puste.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>Serwer nie podał prawidłowej sumy kontrolnej SHA-256 dla %1.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Uwagi do moda</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Rozmiar: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Usuwanie wersji %1 moda %2...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>Pobrane archiwum jest puste. Zgłoś to jako błąd.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Instalacja %1 zastąpiłaby pliki zapisane przez inne zainstalowane mody:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1: %n plik</numerusform>
            <numerusform>%1: %n pliki</numerusform>
            <numerusform>%1: %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Jeśli później odinstalujesz któryś z nich, każdy i tak przywróci to, co zastał przy instalacji.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Mody się nakładają</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Informacje o modzie</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>Mod został zainstalowany. Oto uwagi do niego:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>W archiwum brakuje loadera modów.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>Nie udało się zastąpić loadera modów.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>Nie udało się zainstalować loadera modów.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>Zainstalowana: %1; dostępna: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Ostatnia instalacja</translation>
    </message>
</context>
<context>
    <name>ModlistTabWidget</name>
    <message>
        <source>Mods</source>
        <translation>Mody</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Weryfikowanie patchera z %1...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Stosowanie %1...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>Nie udało się zweryfikować patchera.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>Nie udało się wczytać patchera.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>Patcher jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>Działanie patchera nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>Patcher wczytuje „%1”, a to nie jest biblioteka systemowa.</translation>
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
        <translation>Odinstaluj</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>jest w formacie, którego ta wersja programu nie zna</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>Nie udało się usunąć zainstalowanej wersji: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>Nie można użyć zapisu wcześniejszej instalacji: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>Nie udało się zapisać folderu gry na dysku.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>Nie udało się zachować zapisu instalacji: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>„%1” w folderze gry jest dowiązaniem lub leży za dowiązaniem: instalacja niczego nie zmienia przez dowiązania.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>Serwer przestał odpowiadać: od %1 s nic nie dotarło.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>Serwer odpowiedział przekierowaniem (HTTP %1), a pobieranie nie obsługuje przekierowań.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Odpowiedź serwera jest większa niż %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>Certyfikat serwera został odrzucony: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>Serwer nie dokończył nagłówka odpowiedzi w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>Nagłówek odpowiedzi serwera jest większy niż %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Pobieranie aktualizacji %1...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Anulowano aktualizację.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Weryfikowanie aktualizacji %1...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Instalowanie aktualizacji %1...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>Nie udało się uruchomić instalatora. Spróbuj ponownie lub zaktualizuj program, pobierając ponownie instalator ze strony internetowej.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>Nie udało się zweryfikować instalatora!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Anulowano: katalog modów nie został wczytany.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>Nie udało się pobrać z serwera wszystkich potrzebnych informacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Pobieranie katalogu modów...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Gotowy.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Nieaktualna wersja</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Dostępna jest aktualizacja Kavra Vodavi. Zaktualizuj program, pobierając ponownie instalator ze strony internetowej.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Dostępna jest aktualizacja Kavra Vodavi. Zostanie teraz pobrana.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Przygotowywanie aktualizacji %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>Nie można utworzyć folderu na pobieraną aktualizację!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>Nie można utworzyć pliku na pobieraną aktualizację!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>Adres aktualizacji nie jest bezpiecznym adresem serwera: %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Wyświetlono tylko pierwsze %L1 z %L2 kategorii katalogu.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Wyświetlono tylko pierwsze %L1 z %L2 modów katalogu.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>BŁĄD: %1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>OSTRZEŻENIE: %1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>Nie można użyć zapisu tego moda: %1. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>Nie znaleziono zapisu instalacji tego moda.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>Nie udało się usunąć zapisu tego moda.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>Nie udało się przywrócić „%1”.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>Nie udało się usunąć „%1”.</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>Nie udało się dodać „%1” do zapisu innego moda.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>Nie udało się zachować „%1” dla innego moda.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>Nie udało się usunąć zachowanego pliku „%1”.</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>Nie udało się cofnąć „%1”: folder na jego ścieżce w folderze gry jest dowiązaniem.</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>Odinstalowywanie %1...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n plik zmieniony od instalacji %1 pozostał nietknięty:</numerusform>
            <numerusform>%n pliki zmienione od instalacji %1 pozostały nietknięte:</numerusform>
            <numerusform>%n plików zmienionych od instalacji %1 pozostało nietkniętych:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
</TS>
