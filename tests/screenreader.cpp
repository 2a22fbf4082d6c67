// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "screenreader.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

ScreenReader *listening = nullptr;

void hear(QAccessibleEvent *event)
{
    if (!listening || event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked)
        return;
    const QAccessibleInterface *source = event->accessibleInterface();
    listening->told << event->object()->objectName() + (source && source->state().checked
                                                            ? QStringLiteral(" pressed")
                                                            : QStringLiteral(" released"));
}

// Qt hands events to an update handler only while the platform says
// accessibility is in use, and only the platform can say so; Qt's own tests
// switch it the same way.
void setInUse(bool inUse)
{
    if (QPlatformAccessibility *accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(inUse);
}

} // namespace

ScreenReader::ScreenReader()
{
    listening = this;
    QAccessible::installUpdateHandler(hear);
    setInUse(true);
}

ScreenReader::~ScreenReader()
{
    setInUse(false);
    QAccessible::installUpdateHandler(nullptr);
    listening = nullptr;
}
