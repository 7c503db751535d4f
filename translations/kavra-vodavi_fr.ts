<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>Failed to create an entry</source>
        <translation>Impossible de créer une entrée</translation>
    </message>
    <message>
        <source>Failed to finish an entry</source>
        <translation>Impossible de terminer une entrée</translation>
    </message>
    <message>
        <source>Failed to open the archive</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive</translation>
    </message>
    <message>
        <source>Failed to read the next entry</source>
        <translation>Impossible de lire l&apos;entrée suivante</translation>
    </message>
    <message>
        <source>Failed to read the data of an entry</source>
        <translation>Impossible de lire les données d&apos;une entrée</translation>
    </message>
    <message>
        <source>Failed to write the data of an entry</source>
        <translation>Impossible d&apos;écrire les données d&apos;une entrée</translation>
    </message>
</context>
<context>
    <name>BoxText</name>
    <message>
        <source>An error occurred downloading data. See the status bar for more information and try again later.</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement des données. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
    <message>
        <source>An error occurred downloading the mod. See the status bar for more information and try again later.</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement du mod. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
    <message>
        <source>An error occurred downloading the update. See the status bar for more information. Please try again later or update by redownloading the installer from the website.</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement de la mise à jour. Consultez la barre d&apos;état pour en savoir plus. Réessayez plus tard ou faites la mise à jour en retéléchargeant le programme d&apos;installation depuis le site web.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod. See the status bar for more information and try again later.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;installation du mod. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
    <message>
        <source>An error occurred installing the mod loader. See the status bar for more information and try again later.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;installation du chargeur de mods. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
    <message>
        <source>An error occurred uninstalling the mod. See the status bar for more information and try again later.</source>
        <translation>Une erreur s&apos;est produite lors de la désinstallation du mod. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
    <message>
        <source>Could not connect to the server. See the status bar for more information and try again later.</source>
        <translation>Impossible de se connecter au serveur. Consultez la barre d&apos;état pour en savoir plus et réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>Not enough free disk space for the download: %1 needed, %2 free.</source>
        <translation>Espace disque insuffisant pour le téléchargement&#xa0;: %1 nécessaires, %2 libres.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The server sent another part of the file than the one asked for.</source>
        <translation>Le serveur a envoyé un autre morceau du fichier que celui demandé.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 and would not stop sending.</source>
        <translation>Le serveur a répondu HTTP %1 et n&apos;arrêtait plus d&apos;envoyer des données.</translation>
    </message>
    <message>
        <source>Downloaded data has incorrect hash.</source>
        <translation>L&apos;empreinte (hash) des données téléchargées est incorrecte.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Cancelled the download.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>The data could not be written to the disk.</source>
        <translation>Impossible d&apos;écrire les données sur le disque.</translation>
    </message>
    <message>
        <source>The file on the disk is not what was written.</source>
        <translation>Le fichier sur le disque ne correspond pas à ce qui a été écrit.</translation>
    </message>
    <message>
        <source>The folder could not be written to the disk.</source>
        <translation>Impossible d&apos;écrire le dossier sur le disque.</translation>
    </message>
</context>
<context>
    <name>EntryConfinement</name>
    <message>
        <source>Path is absolute: %1</source>
        <translation>Le chemin est absolu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path names no file: %1</source>
        <translation>Le chemin ne désigne aucun fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hard-link target is absolute: %1</source>
        <translation>La cible du lien physique est absolue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path is not a plain file name on Windows: %1</source>
        <translation>Le chemin n&apos;est pas un nom de fichier ordinaire sous Windows&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>À propos de Kavra Vodavi</translation>
    </message>
    <message>
        <source>Log: none for this run</source>
        <translation>Journal&#xa0;: aucun pour cette session</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The log folder could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier des journaux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>InstallationJournal</name>
    <message>
        <source>The path &quot;%1&quot; cannot be recorded.</source>
        <translation>Impossible d&apos;inscrire le chemin «&#xa0;%1&#xa0;» au registre.</translation>
    </message>
    <message>
        <source>%1 is not in the installation&apos;s record.</source>
        <translation>%1 ne figure pas dans l&apos;enregistrement de l&apos;installation.</translation>
    </message>
    <message>
        <source>Could not keep the original of %1 for Uninstall: %2.</source>
        <translation>Impossible de conserver l&apos;original de %1 pour Désinstaller : %2.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPrompt</name>
    <message>
        <source>Choose Kavra directory</source>
        <translation>Choisir le dossier de Kavra</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>You must specify an installation path which exists.</source>
        <translation>Vous devez indiquer un dossier d&apos;installation qui existe.</translation>
    </message>
    <message>
        <source>This appears to not be a complete Kavra directory.</source>
        <translation>Ce dossier ne semble pas être un dossier de Kavra complet.</translation>
    </message>
</context>
<context>
    <name>InstallationPathPromptClass</name>
    <message>
        <source>Kavra Installation Directory</source>
        <translation>Dossier d&apos;installation de Kavra</translation>
    </message>
    <message>
        <source>Kavra Directory:</source>
        <translation>Dossier de Kavra&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Kavra directory</source>
        <translation>Dossier de Kavra</translation>
    </message>
</context>
<context>
    <name>InstallationRecord</name>
    <message>
        <source>the mod has no id</source>
        <translation>le mod n&apos;a pas d&apos;identifiant</translation>
    </message>
    <message>
        <source>a folder or file of the record is a link or of the wrong kind</source>
        <translation>un dossier ou un fichier du registre est un lien ou n&apos;est pas du bon type</translation>
    </message>
    <message>
        <source>a folder of the kept files is a link</source>
        <translation>un dossier des fichiers conservés est un lien</translation>
    </message>
    <message>
        <source>The mod has no id.</source>
        <translation>Le mod n&apos;a pas d&apos;identifiant.</translation>
    </message>
    <message>
        <source>A folder of the record is a link.</source>
        <translation>Un dossier du registre est un lien.</translation>
    </message>
    <message>
        <source>The folder of the record could not be made.</source>
        <translation>Impossible de créer le dossier du registre.</translation>
    </message>
    <message>
        <source>The folder of the record could not be written to the disk.</source>
        <translation>Impossible d&apos;écrire le dossier du registre sur le disque.</translation>
    </message>
</context>
<context>
    <name>InstalledModsDialog</name>
    <message>
        <source>Installed Mods</source>
        <translation>Mods installés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé le</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Installed mods</source>
        <translation>Mods installés</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>KavraVodavi</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Uninstall %1? Its files are taken out of the game directory and the files it replaced or removed are put back.</source>
        <translation>Désinstaller %1&#xa0;? Ses fichiers seront retirés du dossier du jeu, et les fichiers qu&apos;il a remplacés ou supprimés seront remis en place.</translation>
    </message>
    <message>
        <source>

This mod ran a patcher when it was installed: the patcher&apos;s changes cannot be taken back.</source>
        <translation>

Ce mod a exécuté un patcheur lors de son installation&#xa0;: les modifications du patcheur ne peuvent pas être annulées.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message numerus="yes">
        <source>%n updates available</source>
        <translation>
            <numerusform>%n mise à jour disponible</numerusform>
            <numerusform>%n mises à jour disponibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavraVodaviClass</name>
    <message>
        <source>Mod loader update</source>
        <translation>Mise à jour du chargeur de mods</translation>
    </message>
    <message>
        <source>An update is available for the mod loader. Click Update to install.</source>
        <translation>Une mise à jour du chargeur de mods est disponible. Cliquez sur Mettre à jour pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Mods under Proton</source>
        <translation>Mods sous Proton</translation>
    </message>
    <message>
        <source>Under Proton, mods may not take effect: it loads its own dinput8.dll instead of the mod loader unless the game&apos;s launch options override it. In Steam, set the game&apos;s launch options (Properties, General) to:</source>
        <translation>Sous Proton, les mods peuvent rester sans effet&#xa0;: Proton charge son propre dinput8.dll au lieu du chargeur de mods, sauf si les options de lancement du jeu l&apos;en empêchent. Dans Steam, définissez les options de lancement du jeu (Propriétés, Général) sur&#xa0;:</translation>
    </message>
    <message>
        <source>Copy launch options</source>
        <translation>Copier les options de lancement</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Search mods</source>
        <translation>Rechercher des mods</translation>
    </message>
    <message>
        <source>Stop what is under way (Esc)</source>
        <translation>Arrêter l&apos;opération en cours (Esc)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Installed Mods...</source>
        <translation>Mods installés...</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Tout mettre à jour</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Update the mod loader</source>
        <translation>Mise à jour du chargeur de mods</translation>
    </message>
    <message>
        <source>Launch options</source>
        <translation>Options de lancement</translation>
    </message>
    <message>
        <source>Don&apos;t show the launch options again</source>
        <translation>Ne plus afficher les options de lancement</translation>
    </message>
    <message>
        <source>Mod categories</source>
        <translation>Catégories de mods</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Install the selected mod</source>
        <translation>Installation du mod sélectionné</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>About Kavra Vodavi</source>
        <translation>À propos de Kavra Vodavi</translation>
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
        <translation>Impossible de remplacer %1 : %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>a file of that name is there</source>
        <translation>un fichier de ce nom s&apos;y trouve</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk: %1.</source>
        <translation>Impossible d&apos;écrire le dossier du jeu sur le disque : %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ModArchiveJob</name>
    <message>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>Cancelled installing %1.</source>
        <translation>Installation de %1 annulée.</translation>
    </message>
    <message>
        <source>Extracting %1...</source>
        <translation>Extraction de %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file!</source>
        <translation>Impossible de créer un fichier temporaire&#xa0;!</translation>
    </message>
    <message>
        <source>Archive is empty.</source>
        <translation>L&apos;archive est vide.</translation>
    </message>
    <message>
        <source>The server gave no valid SHA-256 digest for %1.</source>
        <translation>Le serveur n&apos;a donné aucune empreinte (hash) SHA-256 valide pour %1.</translation>
    </message>
</context>
<context>
    <name>ModDetailsPane</name>
    <message>
        <source>Mod notes</source>
        <translation>Notes du mod</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Taille&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ModInstallJob</name>
    <message>
        <source>Removing version %1 of %2...</source>
        <translation>Suppression de la version %1 de %2...</translation>
    </message>
    <message>
        <source>Downloaded archive is empty. Report this as a bug.</source>
        <translation>L&apos;archive téléchargée est vide. Merci de signaler ce bug.</translation>
    </message>
    <message>
        <source>Installing %1 would replace files that other installed mods wrote:</source>
        <translation>Installer %1 remplacerait des fichiers écrits par d&apos;autres mods installés&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n fichier</numerusform>
            <numerusform>%1&#xa0;: %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstalling any of them later still gives back what each one found.</source>
        <translation>Vous pourrez quand même désinstaller n&apos;importe lequel d&apos;entre eux plus tard&#xa0;: chacun remettra en place ce qu&apos;il avait trouvé.</translation>
    </message>
    <message>
        <source>Mods Overlap</source>
        <translation>Mods qui se chevauchent</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Mod information</source>
        <translation>Informations sur le mod</translation>
    </message>
    <message>
        <source>The mod has successfully installed. It has the following notes:</source>
        <translation>Le mod a bien été installé. Voici ses notes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ModLoader</name>
    <message>
        <source>Mod loader missing from archive.</source>
        <translation>Le chargeur de mods est absent de l&apos;archive.</translation>
    </message>
    <message>
        <source>Failed to replace mod loader.</source>
        <translation>Impossible de remplacer le chargeur de mods.</translation>
    </message>
    <message>
        <source>Failed to install mod loader.</source>
        <translation>Impossible d&apos;installer le chargeur de mods.</translation>
    </message>
</context>
<context>
    <name>ModLoaderJob</name>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>ModlistModel</name>
    <message>
        <source>Installed %1; %2 available</source>
        <translation>Installée&#xa0;: %1&#xa0;; disponible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last Installed</source>
        <translation>Dernière installation</translation>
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
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>PatcherStage</name>
    <message>
        <source>Verifying patcher in %1...</source>
        <translation>Vérification du patcheur dans %1...</translation>
    </message>
    <message>
        <source>Applying %1...</source>
        <translation>Application de %1...</translation>
    </message>
    <message>
        <source>Failed to verify patcher.</source>
        <translation>Impossible de vérifier le patcheur.</translation>
    </message>
    <message>
        <source>Failed to load patcher.</source>
        <translation>Impossible de charger le patcheur.</translation>
    </message>
    <message>
        <source>Patcher is invalid.</source>
        <translation>Le patcheur n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Patching failed: %1</source>
        <translation>Le patch a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Patcher loads &quot;%1&quot;, which is not a system library.</source>
        <translation>Le patcheur charge «&#xa0;%1&#xa0;», qui n&apos;est pas une bibliothèque du système.</translation>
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
        <translation>Désinstaller</translation>
    </message>
</context>
<context>
    <name>RecordFormat</name>
    <message>
        <source>it was written in a format this version does not know</source>
        <translation>il a été écrit dans un format inconnu de cette version</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
</context>
<context>
    <name>RecordedInstallation</name>
    <message>
        <source>The installed version could not be taken out: %1</source>
        <translation>Impossible de retirer la version installée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The record of an earlier installation cannot be used: %1.</source>
        <translation>Impossible d&apos;utiliser le registre d&apos;une installation précédente&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game directory could not be written to the disk.</source>
        <translation>Impossible d&apos;écrire le dossier du jeu sur le disque.</translation>
    </message>
    <message>
        <source>Could not save the record of the installation: %1</source>
        <translation>Impossible de sauvegarder le registre de l&apos;installation&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the game directory is a link or lies behind one: the installation changes nothing through links.</source>
        <translation>«&#xa0;%1&#xa0;» dans le dossier du jeu est un lien ou se trouve derrière un lien&#xa0;: l&apos;installation ne modifie rien à travers les liens.</translation>
    </message>
</context>
<context>
    <name>ReplyWatch</name>
    <message>
        <source>The server stopped answering: nothing arrived for %1 seconds.</source>
        <translation>Le serveur ne répond plus&#xa0;: rien reçu depuis %1 secondes.</translation>
    </message>
    <message>
        <source>The server answered with a redirect (HTTP %1), which downloads do not follow.</source>
        <translation>Le serveur a répondu par une redirection (HTTP %1), que les téléchargements ne suivent pas.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1.</source>
        <translation>La réponse du serveur dépasse %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: %1</source>
        <translation>Le certificat du serveur a été refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server did not complete the head of its answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas terminé l&apos;en-tête de sa réponse en %1 secondes.</translation>
    </message>
    <message>
        <source>The head of the server&apos;s answer is larger than %1.</source>
        <translation>L&apos;en-tête de la réponse du serveur dépasse %1.</translation>
    </message>
</context>
<context>
    <name>SelfUpdateJob</name>
    <message>
        <source>Downloading update %1...</source>
        <translation>Téléchargement de la mise à jour %1...</translation>
    </message>
    <message>
        <source>Cancelled the update.</source>
        <translation>Mise à jour annulée.</translation>
    </message>
    <message>
        <source>Verifying update %1...</source>
        <translation>Vérification de la mise à jour %1...</translation>
    </message>
    <message>
        <source>Installing update %1...</source>
        <translation>Installation de la mise à jour %1...</translation>
    </message>
    <message>
        <source>Failed to launch the installer. Please try again or update by redownloading the installer from the website.</source>
        <translation>Impossible de lancer le programme d&apos;installation. Réessayez ou faites la mise à jour en retéléchargeant le programme d&apos;installation depuis le site web.</translation>
    </message>
    <message>
        <source>Could not validate the installer!</source>
        <translation>Impossible de valider le programme d&apos;installation&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StartupExchange</name>
    <message>
        <source>Cancelled: the catalogue was not loaded.</source>
        <translation>Annulé&#xa0;: le catalogue n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Could not retrieve all required information from the server. Please try again later.</source>
        <translation>Impossible de récupérer toutes les informations nécessaires depuis le serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Downloading available mods...</source>
        <translation>Téléchargement des mods disponibles...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Outdated</source>
        <translation>Version obsolète</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. Please update by redownloading the installer from the website.</source>
        <translation>Une mise à jour de Kavra Vodavi est disponible. Faites la mise à jour en retéléchargeant le programme d&apos;installation depuis le site web.</translation>
    </message>
    <message>
        <source>An update to Kavra Vodavi is available. The update will now download.</source>
        <translation>Une mise à jour de Kavra Vodavi est disponible. Elle va maintenant être téléchargée.</translation>
    </message>
    <message>
        <source>Preparing for update %1...</source>
        <translation>Préparation de la mise à jour %1...</translation>
    </message>
    <message>
        <source>Can&apos;t create a directory to download the update!</source>
        <translation>Impossible de créer un dossier pour télécharger la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t create a file to download the update!</source>
        <translation>Impossible de créer un fichier pour télécharger la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>The update&apos;s address is not a secure address of the server: %1</source>
        <translation>L&apos;adresse de la mise à jour n&apos;est pas une adresse sécurisée du serveur : %1</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 categories are shown.</source>
        <translation>Seules les %L1 premières des %L2 catégories du catalogue sont affichées.</translation>
    </message>
    <message>
        <source>Only the first %L1 of the catalogue&apos;s %L2 mods are shown.</source>
        <translation>Seuls les %L1 premiers des %L2 mods du catalogue sont affichés.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>ERROR: %1</source>
        <translation>ERREUR&#xa0;: %1</translation>
    </message>
    <message>
        <source>WARN: %1</source>
        <translation>ATTENTION&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>The record of this mod cannot be used: %1. Nothing was changed.</source>
        <translation>Impossible d&apos;utiliser le registre de ce mod&#xa0;: %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No record of installing this mod was found.</source>
        <translation>Aucun registre d&apos;installation n&apos;a été trouvé pour ce mod.</translation>
    </message>
    <message>
        <source>Could not remove the record of this mod.</source>
        <translation>Impossible de supprimer le registre de ce mod.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;.</source>
        <translation>Impossible de remettre en place «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Could not record &quot;%1&quot; for another mod.</source>
        <translation>Impossible d&apos;inscrire «&#xa0;%1&#xa0;» au registre d&apos;un autre mod.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot; for another mod.</source>
        <translation>Impossible de conserver «&#xa0;%1&#xa0;» pour un autre mod.</translation>
    </message>
    <message>
        <source>Could not remove the kept &quot;%1&quot;.</source>
        <translation>Impossible de supprimer la copie conservée de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Could not take back &quot;%1&quot;: a folder on its way in the game directory is a link.</source>
        <translation>Impossible de reprendre «&#xa0;%1&#xa0;»&#xa0;: un dossier sur son chemin dans le dossier du jeu est un lien.</translation>
    </message>
</context>
<context>
    <name>UninstallJob</name>
    <message>
        <source>Uninstalling %1...</source>
        <translation>Désinstallation de %1...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed since %1 was installed were left as they are:</source>
        <translation>
            <numerusform>%n fichier modifié depuis l&apos;installation de %1 a été laissé tel quel&#xa0;:</numerusform>
            <numerusform>%n fichiers modifiés depuis l&apos;installation de %1 ont été laissés tels quels&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileCopy</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
