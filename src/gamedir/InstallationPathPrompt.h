#pragma once

#include "ui_InstallationPathPrompt.h"

#include <QDialog>
#include <QString>

// Asks for the game directory at every start and remembers it, accepted or not.
class InstallationPathPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit InstallationPathPrompt(QWidget *parent = nullptr);

    Ui::InstallationPathPromptClass ui;
    QString installationPath;

private:
    void browse();
    void validate();
    void remember();
};
