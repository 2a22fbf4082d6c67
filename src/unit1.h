// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The main window: its form, its placement and picture, the "Exit" handler
// and the repair handler.
#pragma once

#include "registryfile.h"

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace Ui {
class TForm1;
}

// The user name read for the most recent repair, and the path that repair
// built; both are raw bytes, exactly as the system hands them over.
extern std::string USER;
extern std::string FILENAME;

// The form and its parts carry the names a form designer gives them: the
// class TForm1, its instance Form1, ToggleBox1, Button1 and Image1, and the
// buttons' classes TToggleBox and TButton.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // usersDir is where user folders live, and clientRunning the look for a
    // running Steam client; only tests give others.
    explicit TForm1(QWidget *parent = nullptr,
                    std::string usersDir = std::string(registryfile::kUsersDir),
                    registryfile::ClientCheck clientRunning = steamclient::running);
    ~TForm1() override;

    // The text shown after a repair: the path, then what became of it.
    static QString messageFor(const registryfile::Result &result);

    QPushButton *Button1;
    QLabel *Image1;
    QPushButton *ToggleBox1;

public slots:
    void Button1Click();
    void ToggleBox1Change();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

private:
    void choosePicture();

    Ui::TForm1 *ui;
    std::string m_usersDir;
    registryfile::ClientCheck m_clientRunning;
};
