// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The main window: its form, its placement, the "Exit" handler and the
// repair handler.
#pragma once

#include "registryfile.h"

#include <QMessageBox>
#include <QWidget>
#include <string>

class TImage;

QT_BEGIN_NAMESPACE
class QPushButton;
namespace Ui {
class TForm1;
}
QT_END_NAMESPACE

// The user name read for the most recent repair, and the path that repair
// built; both are raw bytes, exactly as the system hands them over.
extern std::string USER;
extern std::string FILENAME;

// The form and its parts carry the names a form designer gives them: the
// class TForm1, its instance Form1, ToggleBox1, Button1 and Image1, and
// their classes TToggleBox, TButton and TImage.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // usersDir is where user folders live, and clientRunning the look for a
    // running Steam client; only tests give others.
    explicit TForm1(QWidget *parent = nullptr,
                    std::string usersDir = std::string(registryfile::kUsersDir),
                    registryfile::ClientCheck clientRunning = steamclient::running);
    ~TForm1() override;

    // The text shown after a repair: one sentence of what became of the
    // path, wherever the language puts it; and the message's icon, a warning
    // where the file may still be there.
    static QString messageFor(const registryfile::Result &result);
    static QMessageBox::Icon iconFor(registryfile::Outcome outcome);
    // Why the system refused, for an errno value, in the user's language.
    static QString reasonFor(int error);

    QPushButton *Button1;
    TImage *Image1;
    QPushButton *ToggleBox1;

public slots:
    void Button1Click();
    void ToggleBox1Change();

    void setVisible(bool visible) override;

private:
    Ui::TForm1 *ui;
    std::string m_usersDir;
    registryfile::ClientCheck m_clientRunning;
};
