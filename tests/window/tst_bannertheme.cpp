/*
 * Checks, for a light palette and two dark ones, that both labels of the mod loader banner reach a
 * contrast ratio of at least 4.5 against the banner's own background. Each data row installs its
 * palette for the whole application, starts a ready test window, shows the banner and grabs it as
 * an image. For each label it then takes the strongest contrast between the banner's background
 * pixel and any pixel inside that label's rectangle. The row puts the previous application palette
 * back at its end, and cleanup closes the window after every row.
 */
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "window/KavraVodavi.h"

#include <QApplication>
#include <QLabel>
#include <QtMath>

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Undoes the sRGB transfer curve for one channel: 255 gives 1 and 0 gives 0, so white has
        // luminance 1 and black 0.
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double lighter = qMax(luminance(a), luminance(b));
    const double darker = qMin(luminance(a), luminance(b));
    // The 0.05 term keeps black from dividing by zero: white against black gives 1.05 / 0.05 = 21,
    // the highest ratio, and two equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

// The strongest contrast between the banner's own background and a pixel of the label's text.
double textContrast(const QImage &banner, const QWidget &bannerWidget, const QLabel &label)
{
    // Pixel (1, 1) is taken as the banner's background, so that corner must stay clear of both
    // labels.
    const QRgb background = banner.pixel(1, 1);
    const QRect area(label.mapTo(&bannerWidget, QPoint(0, 0)), label.size());
    // 1 is the ratio of a colour against itself, so a label that shows nothing but background
    // scores 1 and fails.
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = qMax(strongest, contrast(background, banner.pixel(x, y)));
    }
    return strongest;
}

QPalette darkPalette(bool withDarkToolTips)
{
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, QColor(0x2b, 0x2b, 0x2b));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(0xe6, 0xe6, 0xe6));
    // When this is false, the tooltip roles keep what a default QPalette gives them, while every
    // other role set here is dark.
    if (withDarkToolTips) {
        palette.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3f, 0x41));
        palette.setColor(QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    }
    return palette;
}

} // namespace

// The banners stay readable in whatever theme the player runs.
class BannerThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void bannerTextStandsOutFromItsBackground_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QPalette(Qt::white);
        QTest::newRow("dark") << darkPalette(true);
        QTest::newRow("dark, tooltips left light") << darkPalette(false);
    }
    void bannerTextStandsOutFromItsBackground()
    {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        game = std::make_unique<TestGameDirectory>();
        responder = std::make_unique<ModalResponder>();
        window = startReadyTestWindow(*responder, *game);
        QWidget *banner = modLoaderBannerOf(*window);
        banner->show();
        const QImage image = banner->grab().toImage();
        const QList<QLabel *> labels = banner->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        for (const QLabel *label : labels) {
            const double ratio = textContrast(image, *banner, *label);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(label->objectName() + QStringLiteral(": ")
                                + QString::number(ratio, 'f', 2)));
        }
        // Restores the saved palette so that the next row and later tests start from the
        // application's own.
        QApplication::setPalette(before);
    }

    void cleanup() { closeTestWindow(window, responder, game); }

private:
    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    // Declared last, so the window is destroyed before the responder and game directory it was
    // started with.
    std::unique_ptr<KavraVodavi> window;
};

VODAVI_TEST_MAIN(BannerThemeTest)
#include "tst_bannertheme.moc"
