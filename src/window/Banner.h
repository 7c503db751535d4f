#pragma once

#include <QWidget>

// A strip above the catalogue that tells of something to do. Drawn in the palette's tooltip
// colours, which every theme pairs for contrast, so it stays readable in a light or dark theme
// and follows a change of theme while shown.
class Banner : public QWidget
{
    Q_OBJECT

public:
    explicit Banner(QWidget *parent = nullptr);

protected:
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
