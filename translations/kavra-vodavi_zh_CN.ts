<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>无法创建条目</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>无法完成条目</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>无法打开压缩包</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>无法读取下一个条目</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>无法读取条目的数据</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>无法写入条目的数据</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>下载数据时出错。详情请查看状态栏，并稍后重试。</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>下载模组时出错。详情请查看状态栏，并稍后重试。</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>下载更新时出错。详情请查看状态栏。请稍后重试，或从网站重新下载安装程序来更新。</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>安装模组时出错。详情请查看状态栏，并稍后重试。</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>安装模组加载器时出错。详情请查看状态栏，并稍后重试。</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>卸载模组时出错。详情请查看状态栏，并稍后重试。</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>无法连接到服务器。详情请查看状态栏，并稍后重试。</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>磁盘空间不足，无法下载：需要 %1，剩余 %2。</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>服务器发送的文件片段与请求的不一致。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>服务器返回了 HTTP %1，且一直不停止发送。</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>下载的数据哈希值不正确。</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>已取消下载。</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>数据无法写入磁盘。</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>磁盘上的文件与写入的内容不一致。</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>文件夹无法写入磁盘。</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>路径是绝对路径：%1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>路径未指向任何文件：%1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>硬链接目标是绝对路径：%1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>路径在 Windows 上不是普通的文件名：%1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>关于 Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>日志：本次运行没有日志</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>服务器：%1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>无法打开日志文件夹：%1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>无法记录路径 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 不在安装记录中。</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>无法为卸载保留 %1 的原始文件：%2。</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>选择 Kavra 目录</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>请指定一个已存在的安装路径。</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>这似乎不是一个完整的 Kavra 目录。</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Kavra 安装目录</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Kavra 目录：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Kavra 目录</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>模组没有 ID</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>记录中的某个文件夹或文件是链接，或类型不对</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>保留文件所在的某个文件夹是链接</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>模组没有 ID。</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>记录中的某个文件夹是链接。</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>无法创建记录文件夹。</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>记录文件夹无法写入磁盘。</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>已安装的模组</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>安装时间</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>已安装的模组</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新……</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>要卸载 %1 吗？它的文件会从游戏目录中移除，被它替换或删除的文件会被恢复。</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

此模组在安装时运行过补丁程序：补丁程序所做的更改无法撤销。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>有 %n 个可用更新</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>模组加载器更新</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>模组加载器有可用更新。点击“更新”即可安装。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>在 Proton 下使用模组</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>在 Proton 下，模组可能不会生效：除非游戏的启动选项另有指定，Proton 会加载它自带的 dinput8.dll，而不是模组加载器。请在 Steam 中将游戏的启动选项（属性 &gt; 通用）设置为：</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>复制启动选项</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>搜索模组</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>停止当前操作（Esc）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>模组</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>已安装的模组……</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>更新模组加载器</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>启动选项</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>不再显示启动选项</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>模组分类</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>安装所选模组</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>关于 Kavra Vodavi</translation>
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
        <translation>无法替换 %1：%2。</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>该位置已有同名文件</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>游戏目录无法写入磁盘：%1。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>正在下载 %1……</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>已取消安装 %1。</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>正在解压 %1……</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>无法创建临时文件！</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>压缩包为空。</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>服务器没有为 %1 提供有效的 SHA-256 哈希值。</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>模组说明</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小：%1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>正在移除 %2 的 %1 版本……</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>下载的压缩包为空。请报告这个 bug。</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>安装 %1 将会替换其他已安装模组写入的文件：</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1：%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>以后卸载其中任何一个模组，仍会恢复它安装前原有的文件。</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>模组文件重叠</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>模组已成功安装。以下是它的说明：</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>压缩包中缺少模组加载器。</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>无法替换模组加载器。</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>无法安装模组加载器。</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>已安装版本 %1；可用版本 %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>上次安装</translation>
    </message>
</context>
<context>
    <name>ModlistTabWidget</name>
    <message>
        <source>Mods</source>
        <translation>模组</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>正在验证 %1 中的补丁程序……</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>正在应用 %1……</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>无法验证补丁程序。</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>无法加载补丁程序。</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>补丁程序无效。</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>打补丁失败：%1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>补丁程序加载 &quot;%1&quot;，它不是系统库。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>它使用了此版本无法识别的格式</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>它已损坏</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>无法移除已安装的版本：%1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>之前安装的记录无法使用：%1。</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>游戏目录无法写入磁盘。</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>无法保存安装记录：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>游戏目录中的 &quot;%1&quot; 是链接或位于链接之后：安装不会通过链接更改任何内容。</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>服务器已停止响应：%1 秒内未收到任何数据。</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>服务器返回了重定向（HTTP %1），下载不会跟随重定向。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>服务器的响应超过了 %1。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>服务器的证书被拒绝：%1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>服务器未在 %1 秒内发完响应头。</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>服务器的响应头超过了 %1。</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>正在下载更新 %1……</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>已取消更新。</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>正在验证更新 %1……</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>正在安装更新 %1……</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>无法启动安装程序。请重试，或从网站重新下载安装程序来更新。</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>无法验证安装程序！</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>已取消：模组列表未加载。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>无法从服务器获取所有必需的信息。请稍后重试。</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>正在下载可用模组列表……</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>就绪。</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>版本过旧</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Kavra Vodavi 有可用更新。请从网站重新下载安装程序来更新。</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Kavra Vodavi 有可用更新。现在开始下载更新。</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>正在准备更新 %1……</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>无法创建用于下载更新的目录！</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>无法创建用于下载更新的文件！</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>更新的地址不是服务器的安全地址：%1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>仅显示模组列表 %L2 个分类中的前 %L1 个。</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>仅显示模组列表 %L2 个模组中的前 %L1 个。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>警告：%1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>此模组的记录无法使用：%1。未做任何更改。</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>未找到此模组的安装记录。</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>无法删除此模组的记录。</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>无法恢复 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>无法删除 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>无法将 &quot;%1&quot; 记入另一个模组的记录。</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>无法为另一个模组保留 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>无法删除保留的 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>无法撤回 &quot;%1&quot;：游戏目录中通往它的某个文件夹是链接。</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>正在卸载 %1……</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>有 %n 个文件在 %1 安装后被改动过，已保持原样：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
</TS>
