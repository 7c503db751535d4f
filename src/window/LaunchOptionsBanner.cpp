/*
 * Shows, copies or dismisses the launch-options banner. Whether it shows is judged again from the
 * game directory on each call; dismissing records that for the directory, then hides the banner.
 */
#include "KavraVodavi.h"
#include "ui_KavraVodavi.h"

#include "gamedir/LaunchOptionsSuggestion.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>

void KavraVodavi::suggestLaunchOptions()
{
    const std::optional<QString> line = launchOptionsToSuggest(game.gameDirectory);
    if (line) {
        // A fixed-width font, as suits a line to be typed exactly as shown.
        ui->launchOptionsLine->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        ui->launchOptionsLine->setText(*line);
    }
    ui->launchOptionsWidget->setVisible(line.has_value());
}

void KavraVodavi::copyLaunchOptions()
{
    QGuiApplication::clipboard()->setText(ui->launchOptionsLine->text());
}

void KavraVodavi::dismissLaunchOptions()
{
    dismissLaunchOptionsSuggestion(game.gameDirectory);
    ui->launchOptionsWidget->hide();
}
