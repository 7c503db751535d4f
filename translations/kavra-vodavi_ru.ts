<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>Не удалось создать элемент архива</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>Не удалось дописать элемент архива</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>Не удалось открыть архив</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>Не удалось прочитать следующий элемент архива</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>Не удалось прочитать данные элемента архива</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>Не удалось записать данные элемента архива</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>При загрузке данных произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>При загрузке мода произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>При загрузке обновления произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже или обновите программу, заново загрузив установщик с сайта.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>При установке мода произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>При установке загрузчика модов произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>При удалении мода произошла ошибка. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>Не удалось подключиться к серверу. Подробности — в строке состояния. Попробуйте ещё раз позже.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>Недостаточно места на диске для загрузки: нужно %1, свободно %2.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>Сервер прислал не ту часть файла, которая была запрошена.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>Сервер ответил HTTP %1 и не прекратил передачу.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>У загруженных данных неверная хеш-сумма.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Загрузка отменена.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>Не удалось записать данные на диск.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>Файл на диске не совпадает с записанным.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>Не удалось сохранить папку на диск.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>Путь абсолютный: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>Путь не указывает на файл: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>Жёсткая ссылка указывает на абсолютный путь: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>Путь не является обычным именем файла в Windows: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>О программе Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Журнал: не ведётся в этом запуске</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Журнал: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Сервер: %1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>Не удалось открыть папку журналов: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>Путь «%1» нельзя сохранить в записи об установке.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 нет в записи установки.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>Не удалось сохранить оригинал %1 для удаления: %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Выберите папку Kavra</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Неверный ввод</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Укажите существующую папку установки.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>Похоже, это неполная папка Kavra.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Папка установки Kavra</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Папка Kavra:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Папка Kavra</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>у мода нет идентификатора</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>папка или файл записи — ссылка или объект не того типа</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>папка сохранённых файлов — ссылка</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>У мода нет идентификатора.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Одна из папок записи — ссылка.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>Не удалось создать папку записи.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>Не удалось сохранить папку записи на диск.</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>Установленные моды</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>Установленные моды</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>Удалить мод %1? Его файлы будут убраны из папки игры, а файлы, которые он заменил или удалил, вернутся на место.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

При установке этот мод запускал патчер: изменения патчера отменить нельзя.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удаление</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>Доступно %n обновление</numerusform>
            <numerusform>Доступно %n обновления</numerusform>
            <numerusform>Доступно %n обновлений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Обновление загрузчика модов</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Доступно обновление загрузчика модов. Нажмите «Обновить», чтобы установить его.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Моды под Proton</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>Под Proton моды могут не работать: он загружает свою dinput8.dll вместо загрузчика модов, если это не переопределено в параметрах запуска игры. Задайте в Steam такие параметры запуска игры (Свойства, Общие):</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Скопировать параметры запуска</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Поиск модов</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Остановить текущее действие (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>Установленные моды...</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Установка обновления загрузчика модов</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>Отключение показа параметров запуска</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Категории модов</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Установка выбранного мода</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>О программе Kavra Vodavi</translation>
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
        <translation>Не удалось заменить %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Не удалось создать папку %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>там находится файл с таким именем</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>Не удалось сохранить папку игры на диск: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Установка %1 отменена.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>Распаковка %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>Не удалось создать временный файл!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>Архив пуст.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>Сервер не указал действительную хеш-сумму SHA-256 для %1.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Заметки к моду</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Размер: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Удаление версии %1 мода %2...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>Загруженный архив пуст. Сообщите об этой ошибке разработчикам.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Установка мода %1 заменит файлы, записанные другими установленными модами:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1: %n файл</numerusform>
            <numerusform>%1: %n файла</numerusform>
            <numerusform>%1: %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Если потом удалить любой из этих модов, он всё равно вернёт файлы в том виде, в каком их застал.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Моды пересекаются</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Информация о моде</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>Мод успешно установлен. Заметки к нему:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>В архиве нет загрузчика модов.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>Не удалось заменить загрузчик модов.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>Не удалось установить загрузчик модов.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>Установлена версия %1; доступна %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Последняя установка</translation>
    </message>
</context>
<context>
    <name>ModlistTabWidget</name>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Проверка патчера в %1...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Применение %1...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>Не удалось проверить патчер.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>Не удалось загрузить патчер.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>Патчер недействителен.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>Патчер завершился с ошибкой: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>Патчер загружает «%1», а это не системная библиотека.</translation>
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
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>она сохранена в формате, незнакомом этой версии программы</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>она повреждена</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>Не удалось убрать установленную версию: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>Запись о прошлой установке нельзя использовать: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>Не удалось сохранить папку игры на диск.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>Не удалось сохранить запись об установке: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>«%1» в папке игры является ссылкой или находится за ней: установка ничего не меняет через ссылки.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>Сервер перестал отвечать: за %1 сек. ничего не пришло.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>Сервер ответил перенаправлением (HTTP %1), а загрузка перенаправления не поддерживает.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>Ответ сервера больше %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>Сертификат сервера отклонён: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>Сервер не завершил заголовок ответа за %1 сек.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>Заголовок ответа сервера больше %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Загрузка обновления %1...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Обновление отменено.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Проверка обновления %1...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Установка обновления %1...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>Не удалось запустить установщик. Попробуйте ещё раз или обновите программу, заново загрузив установщик с сайта.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>Не удалось проверить установщик!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Отменено: каталог не загружен.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>Не удалось получить с сервера все нужные данные. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Загрузка каталога модов...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Версия устарела</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Доступно обновление Kavra Vodavi. Обновите программу, заново загрузив установщик с сайта.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Доступно обновление Kavra Vodavi. Сейчас начнётся его загрузка.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Подготовка к обновлению %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>Не удалось создать папку для загрузки обновления!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>Не удалось создать файл для загрузки обновления!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>Адрес обновления не является защищённым адресом сервера: %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Показаны только первые %L1 из %L2 категорий каталога.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Показаны только первые %L1 из %L2 модов каталога.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>ОШИБКА: %1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>ВНИМАНИЕ: %1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>Запись этого мода нельзя использовать: %1. Ничего не изменено.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>Запись об установке этого мода не найдена.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>Не удалось удалить запись этого мода.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>Не удалось вернуть «%1».</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>Не удалось удалить «%1».</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>Не удалось внести «%1» в запись другого мода.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>Не удалось сохранить «%1» для другого мода.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>Не удалось удалить сохранённую копию «%1».</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>Не удалось вернуть «%1»: папка на пути к нему в папке игры является ссылкой.</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>Удаление %1...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удаление</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n файл, изменённый после установки %1, оставлен как есть:</numerusform>
            <numerusform>%n файла, изменённых после установки %1, оставлены как есть:</numerusform>
            <numerusform>%n файлов, изменённых после установки %1, оставлены как есть:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
</TS>
