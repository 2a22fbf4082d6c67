// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "picture.h"

#include <QImage>
#include <QPainter>
#include <QStyle>

namespace {

QPixmap renderingFor(qreal ratio)
{
    if (ratio == 1)
        return QPixmap(QStringLiteral(":/picture.jpg"));
    // Scaled down smoothly from one at least as dense as the display, where
    // there is one, so that the display's own pixels are filled.
    const QImage dense(ratio <= 2 ? QStringLiteral(":/picture@2x.jpg")
                                  : QStringLiteral(":/picture@4x.jpg"));
    const QSize pixels = (QSizeF(TImage::kSize) * ratio).toSize();
    QPixmap picture =
        QPixmap::fromImage(dense.size() == pixels ? dense
                                                  : dense.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

void TImage::paintEvent(QPaintEvent *)
{
    const qreal ratio = qMax(devicePixelRatioF(), qreal(1));
    if (rendering.isNull() || !qFuzzyCompare(rendering.devicePixelRatio(), ratio))
        rendering = renderingFor(ratio);
    // From the top corner where reading starts: the right one from right to left.
    const QRect place = QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(), kSize));
    QPainter(this).drawPixmap(place.topLeft(), rendering);
}
