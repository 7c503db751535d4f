/*
 * A dialog that fills its line edit with the remembered or detected directory and lets the user
 * browse for another. It checks the choice on OK and stores the path whenever the dialog finishes.
 * installationPath mirrors the line edit through textChanged, so the methods read it rather than
 * the widget. Every setText, whether from the prefill, browse or validate, updates it.
 */
#include "InstallationPathPrompt.h"

#include "base/log/RunLog.h"
#include "gamedir/DetectedGameDirectory.h"
#include "gamedir/GameDirectorySettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

InstallationPathPrompt::InstallationPathPrompt(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);

    // Connected before the prefill, so the prefilled text reaches installationPath too. Connected
    // after it, installationPath would stay empty until the user typed.
    connect(ui.pathTextField, &QLineEdit::textChanged, this,
            [this](const QString &text) { installationPath = text; });
    ui.pathTextField->setText(prefilledGameDirectory(detectedGameDirectory));
    connect(ui.browseButton, &QPushButton::clicked, this, &InstallationPathPrompt::browse);
    connect(ui.dialogButtonBox, &QDialogButtonBox::accepted, this,
            &InstallationPathPrompt::validate);
    connect(ui.dialogButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // finished fires on accept and reject alike, so a cancelled dialog also stores the typed path;
    // only an empty path is skipped.
    connect(this, &QDialog::finished, this, &InstallationPathPrompt::remember);
}

void InstallationPathPrompt::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose Kavra directory"), installationPath, QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        ui.pathTextField->setText(chosen);
}

void InstallationPathPrompt::validate()
{
    const auto refuse = [this](const QString &text) {
        QMessageBox box(QMessageBox::Critical, tr("Invalid input"), text, QMessageBox::Ok, this);
        box.exec();
        RunLog::write(QStringLiteral("box"), box.windowTitle() + QStringLiteral(": ") + text);
    };
    // An empty or non-directory path is refused first, then a directory without the executable.
    // After either refusal the dialog stays open.
    if (installationPath.isEmpty() || !QFileInfo(installationPath).isDir()) {
        refuse(tr("You must specify an installation path which exists."));
        return;
    }
    if (!QFileInfo::exists(QDir(installationPath).filePath(gameExecutableName))) {
        refuse(tr("This appears to not be a complete Kavra directory."));
        return;
    }
    // Relative to where the program was started: that place is not the same at the next start.
    if (QDir::isRelativePath(installationPath))
        ui.pathTextField->setText(absoluteGameDirectory(installationPath));
    // Accepted only after the text change, so installationPath is already absolute when finished
    // calls remember.
    accept();
}

void InstallationPathPrompt::remember()
{
    rememberGameDirectory(installationPath);
}
