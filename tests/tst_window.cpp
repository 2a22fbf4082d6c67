// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The main window, offscreen: its form, placement, focus, the toggle's
// repair with its message, and the ways out through the window.
#include "accessibility.h"
#include "application.h"
#include "modalanswerer.h"
#include "picture.h"
#include "screenreader.h"
#include "unit1.h"
#include "usersfolder.h"
#include "waysout.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <cstring>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

namespace {

using usersfolder::UsersFolder;
const QString kFileInHome = QStringLiteral("/Library/Application Support/Steam/registry.vdf");
const QString kToggleHelp = QStringLiteral(
    "Removes Steam's registry.vdf. Steam makes a new one at its next start: it may ask you to sign "
    "in again, and your games stay installed. Quit Steam first.");

// What the look for a running Steam client answers here: what the test says,
// never the machine's own processes (a developer's Steam, another test's
// stand-in).
bool steamRuns = false;
bool standInLook(uid_t)
{
    return steamRuns;
}

// Input as the window system hands it over: queued, then taken by the event
// loop one event at a time, so that a modal window shown meanwhile keeps it
// from the windows it blocks.
void queueClick(QWidget *widget)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint centre = widget->rect().center();
    const QPointF local = widget->mapTo(widget->window(), centre);
    const QPointF global = widget->mapToGlobal(centre);
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

void queueSpace(QWindow *window)
{
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<Queued>(window, type, Qt::Key_Space, Qt::NoModifier,
                                                       QStringLiteral(" "));
}

// The window's two buttons, as a row names them.
enum class Control { ToggleBox1, Button1 };

QPushButton *buttonFor(const TForm1 &window, Control which)
{
    switch (which) {
    case Control::ToggleBox1:
        return window.ToggleBox1;
    case Control::Button1:
        return window.Button1;
    }
    return nullptr;
}

// How a person flips the toggle.
enum class Input { Mouse, Keyboard };

// Input that arrives before the first of it is handled.
enum class Arrival {
    TwoClicks,
    TwoSpaces,
    SpaceOnMessage, // the second Space once the message is up
};

// When an assistive technology's action comes.
enum class Situation {
    Idle,
    Twice,      // twice, before the first is taken
    MessageUp,  // while the message is up
    JustBefore, // taken while idle, its turn after a click that brings the message up
    Disabled,   // on a disabled button
};

} // namespace

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(registryfile::Outcome)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    // As the program does, before it builds its window.
    void initTestCase() { installAccessibility(); }
    void init();
    // First, while this process has built no window yet.
    void accessibility_data();
    void accessibility();
    void form_data();
    void form();
    void placement();
    void picture();
    void pictureFollowsRatio();
    void focusAndTabOrder();
    void toggleAnnouncedBeforeMessage();
    void inputArrivingTogether_data();
    void inputArrivingTogether();
    void accessibilityActions_data();
    void accessibilityActions();
    void toggleRepairsBothWays_data();
    void toggleRepairsBothWays();
    void messageFor_data();
    void messageFor();
    void messages_data();
    void messages();
    void messageOnThePlatform_data();
    void messageOnThePlatform();
    void userIsReplaced();
    void waysOut_data();
    void waysOut();

private:
    // A users folder of our own, alice's registry file in it where asked.
    std::string usersDir() const { return users->usersDir(); }
    QString registryFile(const QString &user = QStringLiteral("alice")) const
    {
        return users->registryFile(user);
    }
    void createRegistryFile(const QString &user = QStringLiteral("alice"))
    {
        QVERIFY(users->createRegistryFile(user));
    }
    void flip(QPushButton *toggle, Input input)
    {
        switch (input) {
        case Input::Mouse:
            QTest::mouseClick(toggle, Qt::LeftButton);
            return;
        case Input::Keyboard:
            toggle->setFocus();
            QTest::keyClick(toggle, Qt::Key_Space);
            return;
        }
    }

    std::unique_ptr<UsersFolder> users;
};

void TestWindow::init()
{
    users = std::make_unique<UsersFolder>();
    QVERIFY(users->isValid());
    qputenv("USER", "alice");
    steamRuns = false;
}

void TestWindow::form_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("ToggleBox1") << Control::ToggleBox1 << "ToggleBox1"
                                << "Fix Steam" << QRect(8, 160, 90, 25) << true;
    QTest::newRow("Button1") << Control::Button1 << "Button1"
                             << "Exit" << QRect(104, 160, 90, 25) << false;
}

// The window, and one of its buttons in it.
void TestWindow::form()
{
    QFETCH(Control, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, checkable);
    createRegistryFile();
    ModalAnswerer answerer;
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmark "));
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.size(), QSize(201, 193));
    QCOMPARE(window.Image1->geometry(), QRect(0, 0, 201, 193));
    QCOMPARE(window.Image1->focusPolicy(), Qt::NoFocus);

    QPushButton *button = buttonFor(window, control);
    QCOMPARE(button->objectName(), name);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(button->isChecked(), false);
    QCOMPARE(button->font().family(), QStringLiteral("Lucida Grande"));
    QCOMPARE(button->font().pixelSize(), 12);
    // The picture is underneath: a click on the button reaches the button.
    QCOMPARE(window.childAt(geometry.center()), button);

    // Building and showing the window repairs nothing.
    QVERIFY(QFile::exists(registryFile()));
    QVERIFY(answerer.seen.isEmpty());

    // The picture control follows the client area; the buttons stay put.
    window.resize(320, 260);
    QTRY_COMPARE(window.Image1->geometry(), QRect(0, 0, 320, 260));
    QCOMPARE(button->geometry(), geometry);
}

void TestWindow::placement()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Where the frame's corner goes on each screen layout the suite runs
    // with: differences that are odd round down, and a primary screen that
    // does not start at (0, 0) is still the one the window is centred on.
    QPoint corner;
    if (screen->geometry() == QRect(0, 0, 800, 600))
        corner = QPoint(299, 203);
    else if (screen->geometry() == QRect(800, 0, 1024, 768))
        corner = QPoint(1211, 287);
    else
        QFAIL("a screen layout this test does not know");
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame's corner is placed, and the window keeps its content size.
    QVERIFY(window.frameGeometry() != window.geometry());
    QCOMPARE(window.frameGeometry().topLeft(), corner);
    QCOMPARE(window.size(), QSize(201, 193));
    QCOMPARE(window.screen(), screen);

    // Shown again after being moved away, it is centred again.
    window.hide();
    window.move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), corner);
}

namespace {

QImage image(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// How far apart two pictures of one size are: the mean difference per
// channel, from 0 to 255.
double distance(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The window as drawn at its ratio: the picture unscaled at its top-left
// corner, at the display's own density, and the window's own background
// beside it and under it.
void checkDrawn(TForm1 &window, const QSize &size)
{
    const qreal ratio = window.devicePixelRatioF();
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(size) * ratio).toSize());
    const QSize pixels = (QSizeF(200, 150) * ratio).toSize();
    const QImage drawn = shown.copy(QRect(QPoint(0, 0), pixels));
    const QImage embedded = image(QStringLiteral(":/picture.jpg"));
    QCOMPARE(embedded.size(), QSize(200, 150));
    if (ratio == 1) {
        QCOMPARE(drawn, embedded);
    } else if (ratio == 2) {
        QCOMPARE(drawn, image(QStringLiteral(":/picture@2x.jpg")));
    } else {
        // Drawn from a denser rendering, not the embedded picture stretched:
        // nearer to the densest one than to that, however either is scaled.
        const QImage densest = image(QStringLiteral(":/picture@4x.jpg"));
        for (const Qt::TransformationMode mode :
             {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const double toDense =
                distance(drawn, densest.scaled(pixels, Qt::IgnoreAspectRatio, mode));
            const double toStretched =
                distance(drawn, embedded.scaled(pixels, Qt::IgnoreAspectRatio, mode));
            QVERIFY2(toDense < toStretched,
                     qPrintable(QStringLiteral("%1 from the dense one, %2 from the stretched one")
                                    .arg(toDense)
                                    .arg(toStretched)));
        }
        // And scaled smoothly: a dense picture scaled fast is visibly jagged.
        const QImage source = image(ratio <= 2 ? QStringLiteral(":/picture@2x.jpg")
                                               : QStringLiteral(":/picture@4x.jpg"));
        const double toSmooth =
            distance(drawn, source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double toFast =
            distance(drawn, source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY2(toSmooth < toFast,
                 qPrintable(QStringLiteral("%1 from the smooth scaling, %2 from the fast one")
                                .arg(toSmooth)
                                .arg(toFast)));
    }
    const QColor background = window.palette().color(QPalette::Window);
    for (const QPoint p : {QPoint(200, 0), QPoint(200, 149), QPoint(0, 150), QPoint(100, 155),
                           QPoint(size.width() - 1, 20)}) {
        const QPoint pixel = (QPointF(p) * ratio).toPoint();
        QVERIFY2(shown.pixelColor(pixel) == background,
                 qPrintable(QStringLiteral("at %1,%2").arg(pixel.x()).arg(pixel.y())));
    }
}

} // namespace

void TestWindow::picture()
{
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Whatever ratio the run is set up for, it is the one the window has.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    for (const QSize size : {QSize(201, 193), QSize(320, 260)}) {
        window.resize(size);
        QTRY_COMPARE(window.Image1->size(), size);
        checkDrawn(window, size);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestWindow::pictureFollowsRatio()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const QScreen *side =
        screens.at(0) == QGuiApplication::primaryScreen() ? screens.at(1) : screens.at(0);
    QCOMPARE(side->devicePixelRatio(), 1.5);

    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    // Dragged to the denser screen and back: each time drawn for that screen.
    for (const QPoint to : {side->geometry().topLeft() + QPoint(100, 100), QPoint(100, 100)}) {
        window.move(to);
        QTRY_COMPARE(window.screen(), QGuiApplication::screenAt(to));
        // Qt may tell the window of its new ratio after its new screen.
        QTRY_COMPARE(window.devicePixelRatioF(), to == QPoint(100, 100) ? 1.0 : 1.5);
        // Qt 6.8 keeps a window's size in the screen's own pixels across a
        // change of scale factor, so it may have shrunk; a person would size
        // it back.
        window.resize(201, 193);
        QTRY_COMPARE(window.size(), QSize(201, 193));
        checkDrawn(window, window.size());
        if (QTest::currentTestFailed())
            return;
    }
}

void TestWindow::focusAndTabOrder()
{
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), window.ToggleBox1);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Button1);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.ToggleBox1);
}

void TestWindow::accessibility_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("toolTip"); // as plain text

    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    QTest::newRow("ToggleBox1") << Control::ToggleBox1 << "Fix Steam" << kToggleHelp
                                << QAccessible::CheckBox << QStringList{toggle, press, focus}
                                << kToggleHelp;
    QTest::newRow("Button1") << Control::Button1 << "Exit"
                             << "Quits Quillmark." << QAccessible::Button
                             << QStringList{press, focus} << QString();
}

// The window as a screen reader meets it, and one of its buttons.
void TestWindow::accessibility()
{
    QFETCH(Control, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, actions);
    QFETCH(QString, toolTip);
    // Listening before the window is built (the first row's is this
    // process's first): Qt may describe the form while it is being built,
    // and keeps the first description it made.
    ScreenReader reader;
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A screen reader meets a window, by its caption, not an unnamed filler.
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(form);
    QCOMPARE(form->role(), QAccessible::Window);
    QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Quillmark "));

    QPushButton *button = buttonFor(window, control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->state().checkable, button->isCheckable());
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->actionInterface());
    QCOMPARE(accessible->actionInterface()->actionNames(), actions);
    QVERIFY(form->indexOfChild(accessible) >= 0);
    // The tooltip says what the description says, as rich text only so that
    // it wraps.
    QCOMPARE(button->toolTip().isEmpty(), toolTip.isEmpty());
    QCOMPARE(QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText(), toolTip);

    // The picture is an image, 200 x 150, and no control.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(window.Image1);
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(!picture->state().focusable);
    QVERIFY(picture->imageInterface());
    QCOMPARE(picture->imageInterface()->imageSize(), QSize(200, 150));
    QVERIFY(form->indexOfChild(picture) >= 0);
    // The toggle's checked state follows the button.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(window.ToggleBox1);
    QVERIFY(!box->state().checked);
    window.ToggleBox1->blockSignals(true);
    window.ToggleBox1->setChecked(true);
    window.ToggleBox1->blockSignals(false);
    QVERIFY(box->state().checked);
}

void TestWindow::toggleAnnouncedBeforeMessage()
{
    ScreenReader reader;
    QStringList &told = reader.told;
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalAnswerer answerer;
    answerer.onMessage = [&](const ModalAnswerer::Seen &) { told << QStringLiteral("message"); };

    // Each change: the last thing told before its message is the new state.
    for (const char *state : {"pressed", "released"}) {
        told.clear();
        const qsizetype before = answerer.seen.size();
        QTest::mouseClick(window.ToggleBox1, Qt::LeftButton);
        QTRY_COMPARE(answerer.seen.size(), before + 1);
        const qsizetype message = told.indexOf(QStringLiteral("message"));
        QVERIFY2(message > 0, qPrintable(told.join(", ")));
        QCOMPARE(told.at(message - 1), QStringLiteral("ToggleBox1 ") + state);
    }
}

void TestWindow::inputArrivingTogether_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("two clicks at once") << Arrival::TwoClicks;
    QTest::newRow("two Spaces at once") << Arrival::TwoSpaces;
    QTest::newRow("second Space while the message is up") << Arrival::SpaceOnMessage;
}

void TestWindow::inputArrivingTogether()
{
    QFETCH(Arrival, arrival);
    createRegistryFile();
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), window.ToggleBox1);
    QSignalSpy flips(window.ToggleBox1, &QPushButton::toggled);
    // The last row leaves the message to the second Space.
    const bool spaceOnMessage = arrival == Arrival::SpaceOnMessage;
    ModalAnswerer answerer(spaceOnMessage ? QMessageBox::NoButton : QMessageBox::Ok);
    // Read only once the input sent with the click has arrived: an answer
    // timed before it, which a slow build makes likely, would let it through.
    answerer.ready = [] { return QWindowSystemInterface::windowSystemEventsQueued() == 0; };
    bool unanswered = false;
    if (spaceOnMessage)
        answerer.onMessage = [&](const ModalAnswerer::Seen &) {
            QWidget *box = QApplication::activeModalWidget();
            queueSpace(box->windowHandle());
            // Should the Space miss it, the test fails instead of hanging.
            QTimer::singleShot(5000, box, [&unanswered, box] {
                unanswered = true;
                box->close();
            });
        };

    // Both complete before the first is handled: the repair's message, shown
    // inside the first change, takes what follows from the window.
    switch (arrival) {
    case Arrival::TwoClicks:
        queueClick(window.ToggleBox1);
        queueClick(window.ToggleBox1);
        break;
    case Arrival::TwoSpaces:
        queueSpace(window.windowHandle());
        queueSpace(window.windowHandle());
        break;
    case Arrival::SpaceOnMessage:
        queueSpace(window.windowHandle());
        break;
    }
    QTRY_VERIFY(QWindowSystemInterface::windowSystemEventsQueued() == 0 &&
                !QApplication::activeModalWidget() && answerer.seen.size() >= 1);
    // Whatever the input left behind to run later runs now.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(flips.size(), 1);
    QVERIFY(window.ToggleBox1->isChecked());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, registryFile() + " FIXED !");
    QVERIFY(!unanswered);
}

void TestWindow::accessibilityActions_data()
{
    QTest::addColumn<Control>("target");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Situation>("situation");
    // How often the toggle changed, and a message came, once all is done:
    // an action that acts, or a click that brought the message up.
    QTest::addColumn<int>("changes");

    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const Control box = Control::ToggleBox1;
    const Control exit = Control::Button1;
    QTest::newRow("Toggle, idle") << box << toggle << Situation::Idle << 1;
    QTest::newRow("Press, idle") << box << press << Situation::Idle << 1;
    QTest::newRow("Toggle twice before the first is taken")
        << box << toggle << Situation::Twice << 1;
    QTest::newRow("Toggle, message up") << box << toggle << Situation::MessageUp << 1;
    QTest::newRow("Press, message up") << box << press << Situation::MessageUp << 1;
    QTest::newRow("Toggle taken just before the message")
        << box << toggle << Situation::JustBefore << 1;
    QTest::newRow("Exit's Press, message up") << exit << press << Situation::MessageUp << 1;
    QTest::newRow("Exit's SetFocus, message up") << exit << focus << Situation::MessageUp << 1;
    QTest::newRow("Toggle, disabled") << box << toggle << Situation::Disabled << 0;
    QTest::newRow("Exit's Press, disabled") << exit << press << Situation::Disabled << 0;
}

// An assistive technology's action is answered at once and becomes a click
// from the event loop; nothing acts on the window while the message is up.
void TestWindow::accessibilityActions()
{
    QFETCH(Control, target);
    QFETCH(QString, action);
    QFETCH(Situation, situation);
    QFETCH(int, changes);
    createRegistryFile();
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), window.ToggleBox1);
    QPushButton *button = buttonFor(window, target);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QSignalSpy flips(window.ToggleBox1, &QPushButton::toggled);
    QSignalSpy exits(window.Button1, &QPushButton::clicked);
    ModalAnswerer answerer;
    bool actedInside = false;
    const auto act = [&] {
        const qsizetype before = flips.size() + exits.size();
        actions->doAction(action);
        // Nothing ran inside the call: its reply is not held up.
        actedInside = actedInside || flips.size() + exits.size() != before;
    };

    switch (situation) {
    case Situation::Idle:
        QVERIFY(actions->actionNames().contains(action));
        act();
        break;
    case Situation::Twice:
        QVERIFY(actions->actionNames().contains(action));
        act();
        act();
        break;
    case Situation::MessageUp:
        answerer.onMessage = [&](const ModalAnswerer::Seen &) { act(); };
        QTest::mouseClick(window.ToggleBox1, Qt::LeftButton);
        break;
    case Situation::JustBefore:
        act();
        QTest::mouseClick(window.ToggleBox1, Qt::LeftButton);
        break;
    case Situation::Disabled:
        button->setEnabled(false);
        QVERIFY(!actions->actionNames().contains(action));
        act();
        break;
    }
    QVERIFY(!actedInside);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Whatever was held back would run now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(exits.size(), 0);
    if (target == Control::Button1)
        QCOMPARE(window.focusWidget(), window.ToggleBox1);
    QCOMPARE(flips.size(), changes);
    QCOMPARE(window.ToggleBox1->isChecked(), changes == 1);
    QCOMPARE(answerer.seen.size(), changes);
    if (changes)
        QCOMPARE(answerer.seen.at(0).text, registryFile() + " FIXED !");
}

void TestWindow::toggleRepairsBothWays_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("space on the focused toggle") << Input::Keyboard;
}

void TestWindow::toggleRepairsBothWays()
{
    QFETCH(Input, input);
    createRegistryFile();
    createRegistryFile(QStringLiteral("bob"));
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy flips(window.ToggleBox1, &QPushButton::toggled);
    ModalAnswerer answerer;
    const QString path = registryFile();

    // Pressed in: the file goes, and the message says so.
    flip(window.ToggleBox1, input);
    QCOMPARE(flips.size(), 1);
    QVERIFY(window.ToggleBox1->isChecked());
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, path + " FIXED !");
    QCOMPARE(answerer.seen.at(0).icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.at(0).buttons, QStringList{"OK"});
    QVERIFY(!QFile::exists(path));

    // Released: the same steps again, with nothing left to remove.
    flip(window.ToggleBox1, input);
    QCOMPARE(flips.size(), 2);
    QVERIFY(!window.ToggleBox1->isChecked());
    QTRY_COMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, path + " Nothing to fix or allready fixed !");

    // The client wrote it again: it is removed again.
    createRegistryFile();
    flip(window.ToggleBox1, input);
    QTRY_COMPARE(answerer.seen.size(), 3);
    QCOMPARE(flips.size(), 3);
    QCOMPARE(answerer.seen.at(2).text, path + " FIXED !");
    QCOMPARE(window.ToggleBox1->text(), QStringLiteral("Fix Steam"));
    // Each of them Qt's own, whatever its outcome.
    for (const ModalAnswerer::Seen &message : std::as_const(answerer.seen))
        QVERIFY2(message.qtOwn, qPrintable(message.text));

    QCOMPARE(QByteArray::fromStdString(FILENAME), QFile::encodeName(path));
    QVERIFY(QFile::exists(registryFile(QStringLiteral("bob"))));
}

void TestWindow::messageFor_data()
{
    QTest::addColumn<registryfile::Outcome>("outcome");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");

    using registryfile::Outcome;
    // A user's %1, %2 and %L1 are text in every message, never places filled again.
    const QByteArray path = "/Users/%1%2%L1" + kFileInHome.toUtf8();
    const QString shown = QString::fromUtf8(path);
    const auto refused = [&shown](const QString &reason) {
        return shown + " could not be removed: " + reason + '.';
    };
    const auto information = QMessageBox::Information;
    const auto warning = QMessageBox::Warning;
    QTest::newRow("removed") << Outcome::Removed << path << 0 << shown + " FIXED !" << information;
    QTest::newRow("nothing to fix") << Outcome::NothingToFix << path << 0
                                    << shown + " Nothing to fix or allready fixed !" << information;
    QTest::newRow("unusable name")
        << Outcome::UnusableUser << path << 0
        << shown + " was not removed: USER does not name a user folder." << warning;
    QTest::newRow("Steam running")
        << Outcome::ClientRunning << path << 0
        << shown + " was not removed: Steam is running. Quit Steam, or force it to quit if it does "
                   "not respond, then try again."
        << warning;
    QTest::newRow("another user's folder")
        << Outcome::OtherUsers << path << 0
        << shown + " was not removed: the folder that holds it belongs to another user." << warning;
    // The refusals a repair meets, in the program's own words: macOS's.
    QTest::newRow("EACCES") << Outcome::NotRemoved << path << EACCES << refused("Permission denied")
                            << warning;
    QTest::newRow("EPERM") << Outcome::NotRemoved << path << EPERM
                           << refused("Operation not permitted") << warning;
    QTest::newRow("EROFS") << Outcome::NotRemoved << path << EROFS
                           << refused("Read-only file system") << warning;
    QTest::newRow("EBUSY") << Outcome::NotRemoved << path << EBUSY << refused("Resource busy")
                           << warning;
    QTest::newRow("EISDIR") << Outcome::NotRemoved << path << EISDIR << refused("Is a directory")
                            << warning;
    QTest::newRow("ELOOP") << Outcome::NotRemoved << path << ELOOP
                           << refused("Too many levels of symbolic links") << warning;
    QTest::newRow("ENAMETOOLONG") << Outcome::NotRemoved << path << ENAMETOOLONG
                                  << refused("File name too long") << warning;
    QTest::newRow("EIO") << Outcome::NotRemoved << path << EIO << refused("Input/output error")
                         << warning;
    // Any other in the system's own words.
    QTest::newRow("ENOSPC") << Outcome::NotRemoved << path << ENOSPC
                            << refused(QString::fromLocal8Bit(std::strerror(ENOSPC))) << warning;
}

// The message's text and icon for each outcome of a repair.
void TestWindow::messageFor()
{
    QFETCH(registryfile::Outcome, outcome);
    QFETCH(QByteArray, path);
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QCOMPARE(TForm1::messageFor({outcome, path.toStdString(), error}), text);
    QCOMPARE(TForm1::iconFor(outcome), icon);
}

void TestWindow::messages_data()
{
    QTest::addColumn<std::optional<QByteArray>>("user"); // none: USER unset
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QMessageBox::Icon>("icon");

    const QString nothing = QStringLiteral(" Nothing to fix or allready fixed !");
    QTest::newRow("unset") << std::optional<QByteArray>()
                           << " was not removed: USER does not name a user folder."
                           << QMessageBox::Warning;
    // No such folder, whatever the system says of a name that is not UTF-8.
    QTest::newRow("not UTF-8") << std::optional<QByteArray>("caf\xe9") << nothing
                               << QMessageBox::Information;
    // Names that look like markup are shown, and read out, as typed.
    QTest::newRow("a tag") << std::optional<QByteArray>("<b>bob") << nothing
                           << QMessageBox::Information;
    QTest::newRow("an entity") << std::optional<QByteArray>("&lt;bob&gt;") << nothing
                               << QMessageBox::Information;
    // A name's own %1 and %2 are text, not places for the reason to go.
    QTest::newRow("a name holding %2 and %1")
        << std::optional<QByteArray>("%2%1" + QByteArray(5000, 'a'))
        << " could not be removed: File name too long." << QMessageBox::Warning;
}

// What the window itself makes of USER, and the message it shows.
void TestWindow::messages()
{
    QFETCH(std::optional<QByteArray>, user);
    QFETCH(QString, outcome);
    QFETCH(QMessageBox::Icon, icon);
    // USER alone names the user: the names a session may set beside it all
    // name alice here, whose file must stay whatever USER says.
    createRegistryFile();
    QList<std::pair<const char *, std::optional<QByteArray>>> before;
    const auto restore = qScopeGuard([&] {
        for (const auto &[name, value] : std::as_const(before))
            value ? qputenv(name, *value) : qunsetenv(name);
    });
    for (const char *name : {"LOGNAME", "USERNAME"}) {
        before.append(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, "alice");
    }
    if (user)
        qputenv("USER", *user);
    else
        qunsetenv("USER");

    TForm1 window(nullptr, usersDir(), standInLook);
    ModalAnswerer answerer;
    // The window's own message, placed over it rather than where the system
    // puts a window of its own.
    const QWidget *parent = nullptr;
    answerer.onMessage = [&parent](const ModalAnswerer::Seen &) {
        parent = QApplication::activeModalWidget()->parentWidget();
    };
    window.ToggleBox1Change();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(parent, static_cast<const QWidget *>(&window));
    // And it keeps running: the next change repairs and reports again.
    window.ToggleBox1Change();
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, answerer.seen.at(0).text);
    // USER's bytes as they are, in the path as they are.
    const QByteArray name = user.value_or(QByteArray());
    QCOMPARE(QByteArray::fromStdString(USER), name);
    const QByteArray built = QByteArray::fromStdString(usersDir()) + name + kFileInHome.toUtf8();
    QCOMPARE(QByteArray::fromStdString(FILENAME), built);
    const QString path = QString::fromUtf8(built);
    const ModalAnswerer::Seen &message = answerer.seen.at(0);
    QCOMPARE(message.text, path + outcome);
    QCOMPARE(message.heard, path + outcome);
    QCOMPARE(message.icon, icon);
    QCOMPARE(message.buttons, QStringList{"OK"});
    QVERIFY(message.qtOwn);
    QVERIFY(QFile::exists(registryFile()));
}

void TestWindow::messageOnThePlatform_data()
{
    QTest::addColumn<bool>("steamRunning");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("success") << false << " FIXED !" << QMessageBox::Information;
    QTest::newRow("refusal") << true
                             << " was not removed: Steam is running. Quit Steam, or force it to "
                                "quit if it does not respond, then try again."
                             << QMessageBox::Warning;
}

namespace {

// With QUILLMARK_SCREENSHOTS set, a picture of what a real screen shows
// there, for a person to look at: macOS's own screencapture on a Mac, Qt's
// grab elsewhere. What went wrong, or nothing.
QString screenshot(const QString &name, const QRect &area)
{
    const QString folder = qEnvironmentVariable("QUILLMARK_SCREENSHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    const QString file = folder + '/' + name + ".png";
    if (!QDir().mkpath(folder))
        return "cannot make " + folder;
#ifdef Q_OS_MACOS
    const QString region = QStringLiteral("-R%1,%2,%3,%4")
                               .arg(area.x())
                               .arg(area.y())
                               .arg(area.width())
                               .arg(area.height());
    if (QProcess::execute(QStringLiteral("screencapture"), {"-x", region, file}) != 0)
        return "screencapture failed for " + file;
#else
    QScreen *screen = QGuiApplication::screenAt(area.center());
    const QPoint corner = area.topLeft() - (screen ? screen->geometry().topLeft() : QPoint());
    if (!screen ||
        !screen->grabWindow(0, corner.x(), corner.y(), area.width(), area.height()).save(file))
        return "cannot grab the screen into " + file;
#endif
    return QFileInfo(file).size() > 0 ? QString() : file + " is empty";
}

// A click on a control of a window on screen, as a person makes it: on X11
// through the X server itself (xdotool), which decides the window it reaches;
// on a Mac handed to Qt's window-system interface at the control's place,
// where Cocoa's own clicks arrive. Whether it could be made.
bool clickOnScreen(QWindow *window, QWidget *control)
{
    const QPoint centre = control->rect().center();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint at = control->mapToGlobal(centre);
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {"mousemove", "--sync", QString::number(at.x()),
                                  QString::number(at.y()), "click", "1"}) == 0;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(control->window(), centre));
    return true;
}

} // namespace

// The message as the platform shows it, dismissed by a click on screen.
// Offscreen, a QMessageBox is always Qt's own window; on a real platform it
// can become the platform's alert instead (macOS's NSAlert, from Qt 6.5 on,
// whose buttons take no clicks on macOS 26 before Qt 6.10.1, and whose
// warning looks like its information), and then no window of the box ever
// appears. So this runs again on the real platform: Cocoa in the macOS jobs,
// xcb on an X server of its own here.
void TestWindow::messageOnThePlatform()
{
    QFETCH(bool, steamRunning);
    QFETCH(QString, outcome);
    QFETCH(QMessageBox::Icon, icon);
    createRegistryFile();
    steamRuns = steamRunning;
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!steamRunning) {
        const QString failed = screenshot(QStringLiteral("window"), window.frameGeometry());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // Read inside the handler's modal loop once the box is on screen, then
    // its OK clicked there; a box that never appears is given up on, so that
    // the handler returns and the test can fail.
    ModalAnswerer answerer(QMessageBox::NoButton);
    bool gaveUp = false;
    bool clickMade = true;
    bool iconDrawn = false;
    QString screenshotFailed;
    QDeadlineTimer deadline(20000);
    const auto box = [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); };
    answerer.ready = [&] {
        const QWindow *handle = box()->windowHandle();
        if (handle && handle->isExposed())
            return true;
        if (deadline.hasExpired() && !gaveUp) {
            gaveUp = true;
            box()->done(QMessageBox::Ok);
        }
        return false;
    };
    answerer.onMessage = [&](const ModalAnswerer::Seen &) {
        iconDrawn = !box()->iconPixmap().isNull();
        screenshotFailed = screenshot(QString::fromLatin1(QTest::currentDataTag()),
                                      box()->frameGeometry().united(window.frameGeometry()));
        if (!clickOnScreen(box()->windowHandle(), box()->button(QMessageBox::Ok))) {
            clickMade = false;
            box()->done(QMessageBox::Ok);
        }
    };
    queueClick(window.ToggleBox1);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen.isEmpty() || gaveUp, 30000);
    QVERIFY2(!gaveUp, "the message never appeared as a window of Qt's own");
    QVERIFY2(clickMade, "xdotool could not click the message's OK on the X server");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QString path = QString::fromUtf8(QFile::encodeName(registryFile()));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, path + outcome);
    QCOMPARE(answerer.seen.at(0).icon, icon);
    QVERIFY(iconDrawn);
    QVERIFY2(screenshotFailed.isEmpty(), qPrintable(screenshotFailed));
    QVERIFY(window.ToggleBox1->isChecked());
    QCOMPARE(QFile::exists(registryFile()), steamRunning);
}

void TestWindow::userIsReplaced()
{
    TForm1 window(nullptr, usersDir(), standInLook);
    ModalAnswerer answerer;
    qputenv("USER", "alice");
    window.ToggleBox1Change();
    QCOMPARE(USER, std::string("alice"));
    qputenv("USER", "bob");
    window.ToggleBox1Change();
    QCOMPARE(USER, std::string("bob"));
    QCOMPARE(answerer.seen.size(), 2);
}

void TestWindow::waysOut_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<WayOut>("way");
    QTest::newRow("Exit") << false << WayOut::Exit;
    QTest::newRow("Exit with the toggle pressed") << true << WayOut::Exit;
    QTest::newRow("close button") << false << WayOut::CloseButton;
    QTest::newRow("quit request from the system") << false << WayOut::QuitRequest;
    QTest::newRow("quit request with the toggle pressed") << true << WayOut::QuitRequest;
}

void TestWindow::waysOut()
{
    QFETCH(bool, pressed);
    QFETCH(WayOut, way);
    TForm1 window(nullptr, usersDir(), standInLook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (pressed) {
        ModalAnswerer answerer;
        QTest::mouseClick(window.ToggleBox1, Qt::LeftButton);
        QTRY_COMPARE(answerer.seen.size(), 1);
    }
    bool asked = false;
    QTimer::singleShot(0, &window, [&] {
        asked = true;
        leave(window, way);
    });
    // Exec returning at all shows the loop ended; without confirmation.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(asked);
    QVERIFY(!window.isVisible() || way == WayOut::Exit);
}

// The window in the program's own application object, as in the program: on
// Qt before 6.6 that object is what keeps every message Qt's own.
int main(int argc, char *argv[])
{
    Application app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window.moc"
