// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to the window's title.
    setApplicationName(QStringLiteral("Quillmark"));

    // Lets Wayland compositors and docks match the window with its desktop entry.
    setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // Before Qt 6.6 no box can be told on its own to be Qt's (useQtMessageBox):
    // every one is, from the start.
    setAttribute(Qt::AA_DontUseNativeDialogs);
#endif

#ifndef Q_OS_MACOS
    // Without its icon the program still runs, with the system's own. On
    // macOS the Dock shows the bundle's icon, drawn at every size it needs;
    // setting one here would replace it with this picture scaled up.
    const QString icon = QStringLiteral(":/quillmark.ico");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
#endif
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(tr("Unknown exception"));
    }
    return false;
}

QString Application::errorText(const QString &message)
{
    QString text = message;
    //: The full stop that ends a sentence: "." in most languages, "。" in Chinese and Japanese
    const QString stop = tr(".");
    if (!text.endsWith(stop) && !text.endsWith(QLatin1Char('.')))
        text += stop;
    return text + QStringLiteral("\n\n") + tr("Press OK to ignore and risk data corruption.") +
           QLatin1Char('\n') + tr("Press Cancel to kill the program.");
}

void Application::showError(const QString &message)
{
#ifdef Q_OS_MACOS
    // A macOS alert has no title; its bold first line names the program.
    QMessageBox box(QMessageBox::Critical, QString(), applicationName(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(errorText(message));
#else
    QMessageBox box(QMessageBox::Critical, applicationName(), errorText(message),
                    QMessageBox::Ok | QMessageBox::Cancel);
#endif
    box.setDefaultButton(QMessageBox::Ok);
    useQtMessageBox(box);
    if (box.exec() == QMessageBox::Cancel) {
        // A killed program must not look like one that ended normally.
        std::_Exit(EXIT_FAILURE);
    }
}

void useQtMessageBox(QMessageBox &box)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    box.setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
    // Qt's box sets its text against the left edge whatever the language;
    // from right to left it stands against the right one, where reading starts.
    if (box.layoutDirection() == Qt::RightToLeft)
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}
