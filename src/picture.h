// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The window's picture control, the class the form promotes its picture to.
#pragma once

#include <QPixmap>
#include <QWidget>

// Draws the picture unscaled from the top corner where reading starts (the
// left one, the right one from right to left), in the rendering that fits
// the ratio it is painting at: the embedded 200 x 150 picture at ratio 1, a
// denser one above. Reading the ratio at each paint follows any change of it,
// on the same screen or on another one.
class TImage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The picture's size, in the window's own units.
    static constexpr QSize kSize{200, 150};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap rendering; // the one last drawn, for its ratio
};
