// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "realprogram.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <iterator>
#include <optional>

namespace {

// Waits for one complete line on the process's output. The result is empty if the time runs out or
// the process ends first, and also if the line itself is blank, so callers take an empty string as
// a failed start.
QString readLine(QProcess& process, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        // Looked at only while no whole line is buffered, so a line printed just before the
        // process ended is still returned.
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return {};
        // Short slices let the loop notice an ended process or a passed deadline within about 100
        // ms of it; the call also moves the arriving bytes into the buffer that canReadLine()
        // looks at.
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// The accessibility bus, read as a screen reader reads it (the calls that
// AT-SPI's own library makes), from the test itself: a reader of its own
// would cost a Python start for every program, and its cache of the
// registry's applications could go on missing one that registered late.
const QString Registry = QStringLiteral("org.a11y.atspi.Registry");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// The path that stands for "no object"; appendTree() must not descend into a child that carries
// it.
const QString NullPath = QStringLiteral("/org/a11y/atspi/null");
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString ComponentInterface = QStringLiteral("org.a11y.atspi.Component");

// AT-SPI's roles, by their number in GetRole's reply, named as AT-SPI names
// them (an application's GetRoleName can name them otherwise: Qt's says
// "graphic" for an image).
const char* const RoleNames[] = {"invalid", "accelerator label", "alert", "animation", "arrow", "calendar", "canvas",
                                 "check box", "check menu item", "color chooser", "column header", "combo box",
                                 "date editor", "desktop icon", "desktop frame", "dial", "dialog", "directory pane",
                                 "drawing area", "file chooser", "filler", "focus traversable", "font chooser",
                                 "frame", "glass pane", "html container", "icon", "image", "internal frame", "label",
                                 "layered pane", "list", "list item", "menu", "menu bar", "menu item", "option pane",
                                 "page tab", "page tab list", "panel", "password text", "popup menu", "progress bar",
                                 "push button", "radio button", "radio menu item", "root pane", "row header",
                                 "scroll bar", "scroll pane", "separator", "slider", "spin button", "split pane",
                                 "status bar", "table", "table cell", "table column header", "table row header",
                                 "tearoff menu item", "terminal", "text", "toggle button", "tool bar", "tool tip",
                                 "tree", "tree table", "unknown", "viewport", "window", "extended", "header",
                                 "footer", "paragraph", "ruler", "application", "autocomplete", "editbar", "embedded",
                                 "entry", "chart", "caption", "document frame", "heading", "page", "section",
                                 "redundant object", "form", "link", "input method window", "table row", "tree item",
                                 "document spreadsheet", "document presentation", "document text", "document web",
                                 "document email", "comment", "list box", "grouping", "image map", "notification",
                                 "info bar", "level bar", "title bar", "block quote", "audio", "video", "definition",
                                 "article", "landmark", "log", "marquee", "math", "rating", "timer", "static",
                                 "math fraction", "math root", "subscript", "superscript", "description list",
                                 "description term", "description value", "footnote", "content deletion",
                                 "content insertion", "mark", "suggestion", "push button menu"};

// AT-SPI's states, by their bit in GetState's reply, named as AT-SPI names them.
const char* const StateNames[] = {"invalid", "active", "armed", "busy", "checked", "collapsed", "defunct",
                                  "editable", "enabled", "expandable", "expanded", "focusable", "focused",
                                  "has tooltip", "horizontal", "iconified", "modal", "multi line",
                                  "multiselectable", "opaque", "pressed", "resizable", "selectable", "selected",
                                  "sensitive", "showing", "single line", "stale", "transient", "vertical",
                                  "visible", "manages descendants", "indeterminate", "required", "truncated",
                                  "animated", "invalid entry", "supports autocompletion", "selectable text",
                                  "is default", "visited", "checkable", "has popup", "read only"};

// Both parts are needed to address an object: a path has meaning only within the service that owns
// it, and the registry's children live in services other than the registry's own.
struct ObjectReference {
    QString service;
    QString path;
};

// The first value of a call's reply; nothing if the call failed.
std::optional<QVariant> call(const QDBusConnection& bus, const ObjectReference& object, const QString& interface,
                             const QString& method, const QVariantList& arguments = {})
{
    // Blocks the test for up to Patience. An error reply, a timeout and a reply without values all
    // come back as nullopt, so a caller cannot tell them apart.
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message, QDBus::Block, Patience);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst();
}

std::optional<QString> textProperty(const QDBusConnection& bus, const ObjectReference& object, const QString& name)
{
    // Get wraps the property in a D-Bus variant, so the value is unwrapped twice, first to
    // QDBusVariant and then to the string. An empty string is a valid answer and differs from
    // nullopt: appendTree() keeps a node without a name but drops one that did not answer.
    const std::optional<QVariant> value = call(bus, object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"), {AccessibleInterface, name});
    if (!value)
        return std::nullopt;
    return value->value<QDBusVariant>().variant().toString();
}

// The objects below one, in their order; none if it does not answer.
QList<ObjectReference> children(const QDBusConnection& bus, const ObjectReference& object)
{
    const std::optional<QVariant> reply = call(bus, object, AccessibleInterface, QStringLiteral("GetChildren"));
    if (!reply)
        return {};
    QList<ObjectReference> objects;
    // The array of (service, path) structures has no registered Qt type here, so it arrives still
    // marshalled and is taken apart by hand. The begin and end calls must mirror the nesting, and
    // the two fields must be read in the order they were sent.
    const QDBusArgument argument = reply->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ObjectReference child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        objects << child;
    }
    argument.endArray();
    return objects;
}

// The states arrive as a bit set in 32-bit words, lowest bits first. Bit 41, for instance, is bit
// 9 of word 1 (41 / 32 = 1, 41 % 32 = 9) and gives "checkable".
QJsonArray stateNames(const QVariant& value)
{
    QList<uint> words;
    value.value<QDBusArgument>() >> words;
    QJsonArray names;
    // The table sets the range, not the reply: bits past the last name are dropped, and a word
    // that the reply does not have counts as zero.
    for (int bit = 0; bit < int(std::size(StateNames)); ++bit)
        if (bit / 32 < words.size() && (words[bit / 32] >> (bit % 32)) & 1u)
            names << QString::fromLatin1(StateNames[bit]);
    return names;
}

// Appends a node and those below it, each with its role, name, description,
// extents on the screen (null for a node that has none) and states; a node
// that does not answer is left out with those below it.
void appendTree(const QDBusConnection& bus, const ObjectReference& object, QJsonArray& nodes)
{
    // Everything is asked for before anything is appended, so the array never holds a half-filled
    // node. An object that vanishes during the walk costs only its own branch; its siblings are
    // still read.
    const std::optional<QVariant> role = call(bus, object, AccessibleInterface, QStringLiteral("GetRole"));
    const std::optional<QString> name = textProperty(bus, object, QStringLiteral("Name"));
    const std::optional<QString> description = textProperty(bus, object, QStringLiteral("Description"));
    const std::optional<QVariant> states = call(bus, object, AccessibleInterface, QStringLiteral("GetState"));
    const std::optional<QVariant> interfaces = call(bus, object, AccessibleInterface, QStringLiteral("GetInterfaces"));
    if (!role || !name || !description || !states || !interfaces)
        return;
    // Stays null both for an object without the component interface and for one whose GetExtents
    // call fails.
    QJsonValue extents = QJsonValue::Null;
    if (interfaces->toStringList().contains(ComponentInterface)) {
        // 0: on the screen.
        if (const std::optional<QVariant> box =
                call(bus, object, ComponentInterface, QStringLiteral("GetExtents"), {QVariant::fromValue(0u)})) {
            // The reply is a single structure of four integers, which is why call() can hand it
            // over as one value.
            int x = 0, y = 0, width = 0, height = 0;
            const QDBusArgument argument = box->value<QDBusArgument>();
            argument.beginStructure();
            argument >> x >> y >> width >> height;
            argument.endStructure();
            extents = QJsonArray{x, y, width, height};
        }
    }
    // The role is an index into RoleNames; a number past its end is reported as "unknown" and
    // never read from the table.
    const uint number = role->toUInt();
    nodes << QJsonObject{{QStringLiteral("role"), number < std::size(RoleNames) ? QString::fromLatin1(RoleNames[number])
                                                                                  : QStringLiteral("unknown")},
                         {QStringLiteral("name"), *name},
                         {QStringLiteral("description"), *description},
                         {QStringLiteral("extents"), extents},
                         {QStringLiteral("states"), stateNames(*states)}};
    // A node goes in before those below it, so the array is in tree order: the application comes
    // first, then the first object below it that answered. control() and waitForControls() count
    // on this order.
    for (const ObjectReference& child : children(bus, object))
        if (child.path != NullPath)
            appendTree(bus, child, nodes);
}

// Connects to the accessibility bus of a session, bringing it up if it is
// not yet; returns the connection's name, or an empty one if it failed.
QString connectToAccessibilityBus(const QString& sessionAddress)
{
    // Qt keeps connections by name for the whole process, and connecting under a name in use would
    // return the old connection. The counter keeps them apart: the first call uses
    // "accessibility-1" and "accessibility-1-session".
    static int connections = 0;
    const QString name = QStringLiteral("accessibility-%1").arg(++connections);
    const QString sessionName = name + QStringLiteral("-session");
    QString address;
    {
        // The address is given explicitly because QDBusConnection::sessionBus() would be the bus
        // of the test process, not the desktop's. The block ends this object's life before the
        // connection is dropped by name below.
        const QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, sessionName);
        if (const std::optional<QVariant> reply =
                call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")))
            address = reply->toString();
    }
    QDBusConnection::disconnectFromBus(sessionName);
    // Also the way out when the session bus could not be reached: the call on it then fails and
    // leaves the address empty.
    if (address.isEmpty())
        return {};
    // Qt keeps the name of a failed connection too, so it has to be removed before giving up.
    if (!QDBusConnection::connectToBus(address, name).isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        return {};
    }
    // The connection stays open under this name until the caller passes it to disconnectFromBus().
    return name;
}

// The applications on the accessibility bus, as the registry lists them.
QList<ObjectReference> applications(const QDBusConnection& bus)
{
    return children(bus, {Registry, RootPath});
}

}  // namespace

// Takes needs separated by '|', each either a command to find on the PATH or "name=path" for a
// file that must exist. Returns the name of the first one missing, or an empty string if nothing
// is. "xdotool|font=/a/b.ttf" gives "font" when xdotool is installed but the file is not there.
QString missingTool(const QString& needs)
{
    for (const QString& tool : needs.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype equals = tool.indexOf(QLatin1Char('='));
        const bool installed = equals < 0 ? !QStandardPaths::findExecutable(tool).isEmpty()
                                          : QFileInfo::exists(tool.mid(equals + 1));
        // Without a '=' the index is -1, for which left() returns the whole entry, that is, the
        // command's name.
        if (!installed)
            return tool.left(equals);
    }
    return {};
}

// Asks the process to end first and kills it only when the grace time has passed. A process that
// was never started or has already ended is left alone, so this can be called at any point in its
// life. The wait after kill() lets the QProcess see the end before it is destroyed.
void stopProcess(QProcess& process, int graceMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(Patience);
    }
}

// Holds only the variables to add, not a whole environment: it is meant to be laid over another
// one, as RealProgram does with its extra variables.
QProcessEnvironment fakedClock(const QString& zone, const QString& fakeTime)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TZ"), zone);
    // Takes the place of any LD_PRELOAD in the environment it is laid over. The dynamic loader
    // merely reports a library it cannot find and goes on, so without libfaketime at this path the
    // program runs on the real clock.
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"));
    env.insert(QStringLiteral("FAKETIME"), fakeTime);
    // Only the clock: files keep their own times, as on a machine whose date
    // is set. (With their times shifted too, fontconfig took every cache of
    // fonts for stale and read all the fonts again at each start.)
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    return env;
}

// A file that cannot be opened reads as empty text, the same as a file with nothing in it.
QString readTextFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening for writing alone truncates, so the new content replaces the old; a missing directory is
// not created.
void writeTextFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Opening the marker for writing creates it, and nothing is written: its being there is the whole
// message. The directory must exist already, otherwise the result is false.
bool markAsBuildTree(const QString& directory)
{
    QFile marker(directory + QStringLiteral("/" BEADORA_BUILD_TREE_MARKER));
    return marker.open(QIODevice::WriteOnly);
}

// Starts the parts in the order they depend on each other: the X server, the session bus, then on
// request the accessibility bus and the window manager. If the server or the bus gives no sign of
// life, the constructor returns early and the later parts are never started.
Desktop::Desktop(WindowManager manager_, AccessibilityBus accessibility, QSize screen) : manager(manager_)
{
    // -displayfd lets the server pick a free display; -noreset keeps it up
    // when the program, its last client, goes away.
    xserver.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    // The server writes its display number to descriptor 1, its standard output, once it can be
    // reached, so reading the line also waits for the server. "99" becomes the display ":99".
    const QString number = readLine(xserver, Patience);
    if (number.isEmpty())
        return;
    display = QLatin1Char(':') + number;

    // Services the bus starts inherit its environment: the accessibility
    // bus names its socket after the display, so it must see this one.
    bus.setProcessEnvironment(environment());
    // With --nofork the daemon stays the direct child of this QProcess, so that stopProcess()
    // reaches it; --print-address=1 sends the address to the output that readLine() reads.
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    busAddress = readLine(bus, Patience);
    if (busAddress.isEmpty())
        return;

    // The accessibility bus and its registry start on first demand; a program
    // that comes up while they are still starting may never appear on them.
    // Asking the registry once before any program starts brings both up.
    if (accessibility == AccessibilityBus::atStart) {
        // The list itself is of no use here: what counts is that the call blocks until the
        // registry has answered. A failure is passed over, since controls() makes a connection of
        // its own later.
        const QString connection = connectToAccessibilityBus(busAddress);
        if (!connection.isEmpty()) {
            applications(QDBusConnection(connection));
            QDBusConnection::disconnectFromBus(connection);
        }
    }

    // Has to come last: startWindowManager() builds its environment from the display and the bus
    // address set above.
    if (manager == WindowManager::openbox)
        managerReady = startWindowManager();
}

// Openbox names itself on the root window early in its start, but manages
// windows only once it has read its theme and adopted the screen: a window
// mapped in between was seen never to be framed, nor shown. It runs the
// --startup command at the end of its start, so that command's mark on the
// disk says it is ready.
bool Desktop::startWindowManager()
{
    // Openbox reads its configuration from the system's files alone: the
    // user's own settings are kept out with XDG directories of its own.
    QProcessEnvironment env = environment();
    // Each directory is named after its variable. XDG_CONFIG_HOME thereby replaces the "config"
    // directory that environment() sets, so openbox and the programs under test do not share
    // settings.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(QString::fromLatin1(name), runtimeDirectory.filePath(QString::fromLatin1(name)));
    windowManager.setProcessEnvironment(env);
    windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    // The single quotes around this path in the command below keep it one word even if the
    // temporary directory's name contains a space.
    const QString ready = runtimeDirectory.filePath(QStringLiteral("window-manager-ready"));
    // Openbox splits the command into words as a shell would.
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                    QStringLiteral("touch '") + ready + QLatin1Char('\'')});
    if (!windowManager.waitForStarted(Patience))
        return false;

    // Polls for the file and gives up early if openbox ends, since the mark could then no longer
    // appear.
    QDeadlineTimer deadline(Patience);
    while (!deadline.hasExpired() && windowManager.state() == QProcess::Running) {
        if (QFile::exists(ready))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Stops the parts in the reverse order of their start, so that the window manager and the bus do
// not lose the display while they run. Parts the constructor never started are skipped by
// stopProcess().
Desktop::~Desktop()
{
    stopProcess(windowManager);
    stopProcess(bus);
    stopProcess(xserver);
}

// Built afresh on each call from the test's own environment, with the display and bus address
// known at that moment. The constructor calls it for the bus before there is a bus address, so
// only later callers get the complete set.
QProcessEnvironment Desktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    // Keeps Qt programs on the virtual X display, even when the tests are run from a Wayland
    // session.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Makes Qt offer its accessibility tree without waiting for a screen reader to announce
    // itself; controls() depends on it.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    // A scale factor taken over from the developer's session would change the sizes and positions
    // that tests look for.
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // These three take precedence over LANG when the language of messages is chosen. With them
    // gone LANG alone decides, and a test can pick another language by overriding that one
    // variable.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Programs started on the same Desktop share this directory, so one can find the settings an
    // earlier one saved, while the user's own stay out of reach.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeDirectory.filePath(QStringLiteral("config")));
    return env;
}

// Runs a command to its end and returns what it printed. The exit code is not reported: a command
// that failed, could not start or ran out of time yields whatever output there was, often none,
// and callers judge by that. A command still running at the timeout is killed when the QProcess is
// destroyed.
QByteArray Desktop::run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess command;
    command.setProcessEnvironment(environment());
    command.start(program, arguments);
    command.waitForFinished(timeoutMs);
    return command.readAllStandardOutput();
}

// If the capture fails there are no bytes to decode and the image is null.
QImage Desktop::screenshot() const
{
    // 8-bit output: ImageMagick decodes 16-bit many times slower.
    return QImage::fromData(run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                           QStringLiteral("-depth"), QStringLiteral("8"),
                                                           QStringLiteral("ppm:-")}),
                            "PPM");
}

// Works in two steps: it first waits until the picture meets the condition, if one is given, then
// until two pictures in a row are equal. Neither step reports failure; when time runs out the
// latest picture is returned, so the caller still has to check it.
QImage Desktop::settledScreenshot(const std::function<bool(const QImage&)>& until) const
{
    QDeadlineTimer deadline(Patience);
    QImage last = screenshot();
    while (until && !until(last) && !deadline.hasExpired()) {
        QThread::msleep(50);
        last = screenshot();
    }
    // At most 100 more pictures, each after a pause of 50 ms. The condition is not asked again
    // here, so the picture returned may be later than the one that met it.
    for (int i = 0; i < 100; ++i) {
        QThread::msleep(50);
        QImage next = screenshot();
        if (next == last)
            return next;
        last = next;
    }
    return last;
}

// Reads a property of a window, or of the root window if none is given. Only the name is cut off
// the front of the output, so the separator remains: frame extents come back as "= 1, 1, 20, 5",
// and callers have to deal with the sign.
QString Desktop::property(const QString& window, const QString& name) const
{
    const QStringList where = window.isEmpty() ? QStringList{QStringLiteral("-root")}
                                               : QStringList{QStringLiteral("-id"), window};
    const QString printed =
        QString::fromUtf8(run(QStringLiteral("xprop"), where + QStringList{QStringLiteral("-notype"), name}));
    return printed.startsWith(name) ? printed.mid(name.size()).trimmed() : QString();
}

// xprop prints the window in hexadecimal while xdotool's search prints decimal numbers, so the
// number is converted to let callers compare the two as strings: 0x1a00003 becomes "27262979".
QString Desktop::activeWindow() const
{
    static const QRegularExpression windowId(QStringLiteral("window id # 0x([0-9a-f]+)"));
    const QRegularExpressionMatch active = windowId.match(property(QString(), QStringLiteral("_NET_ACTIVE_WINDOW")));
    if (!active.hasMatch())
        return {};
    const qulonglong id = active.captured(1).toULongLong(nullptr, 16);
    // A window number of 0 means that no window is active, which is reported like a missing
    // property.
    return id == 0 ? QString() : QString::number(id);
}

// The size comes from xdotool and the position from origin(), by two separate commands; a window
// being moved or resized between them can give a mixed result. The rectangle is empty if no size
// was found.
QRect Desktop::clientArea(const QString& window) const
{
    static const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    const QRegularExpressionMatch found =
        size.match(QString::fromUtf8(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window})));
    if (!found.hasMatch())
        return {};
    return {origin(window), QSize(found.captured(1).toInt(), found.captured(2).toInt())};
}

// The client area grown by the frame the window manager reports, whose widths come in the order
// left, right, top, bottom. With "1, 1, 20, 5", a client area of 200x50 at (100, 100) becomes
// 202x75 at (99, 80).
QRect Desktop::framedArea(const QString& window) const
{
    const QStringList extents =
        property(window, QStringLiteral("_NET_FRAME_EXTENTS")).remove(QLatin1Char('=')).split(QLatin1Char(','));
    const QRect client = clientArea(window);
    // A window without a frame property does not yield four numbers, so the result is then empty
    // rather than the bare client area.
    if (extents.size() != 4 || client.isEmpty())
        return {};
    return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

// Returns (-1, -1) if xwininfo gives no position. The pattern accepts negative numbers, since a
// window can lie partly off the screen, and its \s+ also spans the line break between the two
// values.
QPoint Desktop::origin(const QString& window) const
{
    // xwininfo names the client area's corner on the screen, framed or not.
    const QString info = QString::fromUtf8(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    static const QRegularExpression corner(
        QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)\\s+Absolute upper-left Y:\\s+(-?\\d+)"));
    const QRegularExpressionMatch found = corner.match(info);
    return found.hasMatch() ? QPoint(found.captured(1).toInt(), found.captured(2).toInt()) : QPoint(-1, -1);
}

// With --sync the command returns only after the pointer has moved, so a click sent next lands at
// the new place.
void Desktop::moveMouse(QPoint onScreen) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                    QString::number(onScreen.x()), QString::number(onScreen.y())});
}

// xdotool prints one decimal window number per line; the list is empty if nothing matched.
QStringList Desktop::search(const QStringList& criteria) const
{
    return QString::fromUtf8(run(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + criteria))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// xdotool takes the name as a regular expression. The anchors demand the whole title, and escaping
// makes characters such as the dot in "v.5" stand for themselves.
QStringList Desktop::windowsNamed(const QString& title) const
{
    return search({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
}

// Sets the input focus directly, without a window manager. run() does not report failure, so the
// focus is read back; the window must be given in decimal, as search() returns it, for the
// comparison to hold.
bool Desktop::focus(const QString& window) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    return focusedWindow() == window;
}

QString Desktop::focusedWindow() const
{
    return QString::fromUtf8(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})).trimmed();
}

// Uses a QProcess of its own because the answer is in the exit code, which run() does not pass on.
// True only if the script started, ended within Patience and returned 0.
bool Desktop::closeWindow(const QString& window) const
{
    QProcess request;
    request.setProcessEnvironment(environment());
    request.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BEADORA_CLOSE_WINDOW), window});
    return request.waitForFinished(Patience) && request.exitStatus() == QProcess::NormalExit
        && request.exitCode() == 0;
}

// The constructor that does the work; the others only put together a Start and delegate to it. A
// failed start is not reported here: the process is then not running, which makes waitForWindow()
// and waitForControls() give up.
RealProgram::RealProgram(Desktop& desktop_, const Start& start) : desktop(desktop_), caption(start.caption)
{
    QProcessEnvironment env = desktop.environment();
    for (const QString& name : start.extra.keys())
        env.insert(name, start.extra.value(name));
    // Comes after the extra variables, so a name in both lists ends up unset.
    for (const QString& name : start.unset)
        env.remove(name);
    process.setProcessEnvironment(env);
    // Without an error file the program's messages appear among the test's own.
    if (start.errorFile.isEmpty())
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process.setStandardErrorFile(start.errorFile);
    process.start(start.program.isEmpty() ? builtProgram() : start.program, start.arguments);
    process.waitForStarted(Patience);
}

namespace {

// Sets only what the older-style constructors have in common; an empty program later means the
// built one, and an empty error file means forwarded messages.
RealProgram::Start programStart(const QProcessEnvironment& extra, const QString& program, const QString& errorFile)
{
    RealProgram::Start start;
    start.program = program;
    start.extra = extra;
    start.errorFile = errorFile;
    return start;
}

}  // namespace

RealProgram::RealProgram(Desktop& desktop_, const QProcessEnvironment& extra, const QString& program)
    : RealProgram(desktop_, programStart(extra, program, {}))
{
}

RealProgram::RealProgram(Desktop& desktop_, const QProcessEnvironment& extra, const QString& program,
                         const QString& errorFile)
    : RealProgram(desktop_, programStart(extra, program, errorFile))
{
}

RealProgram::RealProgram(Desktop& desktop_, const QStringList& arguments, const QProcessEnvironment& extra,
                         const QString& errorFile)
    : RealProgram(desktop_, [&] {
          // The lambda is needed because a delegating constructor can pass on only an expression,
          // and the arguments have to be set before that.
          RealProgram::Start start = programStart(extra, {}, errorFile);
          start.arguments = arguments;
          return start;
      }())
{
}

// Only describes the start; the viewer runs once the result is given to a RealProgram. The caption
// is the exact title that waitForWindow() will look for.
RealProgram::Start RealProgram::viewer(const QStringList& arguments, const QString& caption,
                                       const QProcessEnvironment& extra)
{
    Start start;
    start.program = builtViewer();
    start.arguments = arguments;
    start.caption = caption;
    start.extra = extra;
    return start;
}

// controls() opens its connection only when first used, so there may be none to close. Qt would
// otherwise keep it, by name, after this object is gone.
RealProgram::~RealProgram()
{
    if (!accessibilityBus.isEmpty())
        QDBusConnection::disconnectFromBus(accessibilityBus);
    stopProcess(process);
}

QString RealProgram::builtProgram()
{
    return QStringLiteral(BEADORA_PROGRAM);
}

// The viewer and the help file are looked for next to the built program.
QString RealProgram::builtViewer()
{
    return QFileInfo(builtProgram()).absolutePath() + QStringLiteral("/winhelp");
}

QString RealProgram::builtHelpFile()
{
    return QFileInfo(builtProgram()).absolutePath() + QStringLiteral("/VODURURE.HLP");
}

// Finds the program's window by process and title, remembers it and gives it the focus. Call it
// before click(), clickCloseBox() or focusWindow(), which work on the remembered window. A later
// call skips the search and only focuses again. The timeout covers the search alone; focusing has
// its own limit.
bool RealProgram::waitForWindow(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (window.isEmpty()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        // With --all a window must meet every criterion, not any one.
        const QStringList found =
            desktop.search({QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                            QString::number(process.processId()), QStringLiteral("--name"),
                            caption.isEmpty()
                                // "Beadora For Windows, v.5.0" in every language
                                ? QStringLiteral("^Beadora [^ ]+ Windows")
                                : QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')});
        if (!found.isEmpty())
            window = found.first();
        else
            QThread::msleep(50);
    }
    return focusWindow();
}

bool RealProgram::focusWindow()
{
    if (!desktop.hasWindowManager())
        return desktop.focus(window);
    // The window manager is asked to activate the window, as a click on its
    // title would; openbox activates a new window itself. Ask again now and
    // then in case a busy machine made it pass the request over.
    QDeadlineTimer deadline(Patience);
    // Success is judged by the active window itself, not by the request having been sent.
    while (desktop.activeWindow() != window) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
        // Each request gets up to five seconds to take effect before it is repeated, so the last
        // round can run past the outer deadline.
        QDeadlineTimer again(5000);
        while (desktop.activeWindow() != window && !again.hasExpired())
            QThread::msleep(50);
    }
    return true;
}

// The point counts from the top left corner of the client area. The corner is looked up for every
// click, so the window may have moved: with the corner at (100, 120), the point (10, 5) is clicked
// at (110, 125) on the screen.
void RealProgram::click(QPoint inWindow, int button)
{
    desktop.moveMouse(desktop.origin(window) + inWindow);
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

// The result speaks of the request only; waitForExit() tells whether the program then ended.
bool RealProgram::clickCloseBox()
{
    return desktop.closeWindow(window);
}

// No window is named, so the keys go to whichever has the focus; waitForWindow() or focusWindow()
// should have succeeded first. Combinations are written as xdotool takes them, such as "ctrl+s".
void RealProgram::key(const QString& keys)
{
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// The key stays down for all that follows, clicks included, until keyUp() is called with the same
// name.
void RealProgram::keyDown(const QString& key)
{
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
}

void RealProgram::keyUp(const QString& key)
{
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
}

// Reads the program's whole accessibility tree anew, with several blocking calls for each node, so
// keep the result when asking more than one thing of the same moment. It is empty while the
// program has not registered or the bus cannot be reached.
QJsonArray RealProgram::controls()
{
    // The connection is kept for later calls; after a failure the name stays empty, so the next
    // call tries again.
    if (accessibilityBus.isEmpty())
        accessibilityBus = connectToAccessibilityBus(desktop.busAddress);
    if (accessibilityBus.isEmpty())
        return {};
    const QDBusConnection bus(accessibilityBus);
    QJsonArray nodes;
    // The applications are told apart by the process that owns their bus name, so other programs
    // on the same desktop do not get mixed in.
    for (const ObjectReference& application : applications(bus))
        if (bus.interface()->servicePid(application.service).value() == process.processId()) {
            appendTree(bus, application, nodes);
            break;
        }
    return nodes;
}

// The state is spelled as in StateNames, for example "has popup". A node without states, such as
// the empty object node() returns for no match, gives false.
bool hasState(const QJsonObject& node, const QString& state)
{
    return node.value(QStringLiteral("states")).toArray().contains(state);
}

// Returns the first match in tree order, an outer node before those inside it, or an empty object
// if there is none.
QJsonObject RealProgram::node(const std::function<bool(const QJsonObject&)>& matches)
{
    for (const QJsonValue& value : controls())
        if (matches(value.toObject()))
            return value.toObject();
    return {};
}

// The role must match exactly but the name only at its start, so "Save" also finds "Save as" if
// that comes first.
QJsonObject RealProgram::node(const QString& role, const QString& nameStart)
{
    return node([&](const QJsonObject& object) {
        return object.value(QStringLiteral("role")).toString() == role
            && object.value(QStringLiteral("name")).toString().startsWith(nameStart);
    });
}

// Empty both when no control is there and when the control has no name; control() tells the two
// apart.
QString RealProgram::nameAt(const QString& role, int x, int y)
{
    return control(role, x, y).value(QStringLiteral("name")).toString();
}

// Finds a control by its exact top left corner within the window. With the window's extents at
// (100, 120), a button at (110, 145) on the screen is found as x = 10, y = 25. The object returned
// still carries its screen extents.
QJsonObject RealProgram::control(const QString& role, int x, int y)
{
    // Qt reports every extent on the screen; the window's own node, the
    // first below the application, gives the origin of the client area.
    const QJsonArray nodes = controls();
    if (nodes.size() < 2)
        return {};
    const QJsonArray origin = nodes[1].toObject().value(QStringLiteral("extents")).toArray();
    // Null extents turn into an empty array here, so a window without a position ends the search.
    if (origin.size() != 4)
        return {};
    for (const QJsonValue& node : nodes) {
        const QJsonObject object = node.toObject();
        const QJsonArray extents = object.value(QStringLiteral("extents")).toArray();
        if (object.value(QStringLiteral("role")).toString() == role && extents.size() == 4
            && extents[0].toInt() - origin[0].toInt() == x && extents[1].toInt() - origin[1].toInt() == y)
            return object;
    }
    return {};
}

// Two nodes mean the application and at least one object below it, which is also the least that
// control() needs. Each round reads the whole tree, so a slow reading can overrun the timeout.
bool RealProgram::waitForControls(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (controls().size() < 2) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The condition is tested before the deadline, so it is asked at least once even with a timeout of
// 0. Unlike waitForControls(), this goes on after the program has ended, so a condition may
// concern what it leaves behind.
bool RealProgram::waitFor(const std::function<bool(RealProgram&)>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition(*this)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

int RealProgram::waitForExit(int timeoutMs)
{
    // waitForFinished() also returns false for a process that had already ended, hence the second
    // look at its state. A result of -1 therefore means either still running or, below, ended by a
    // crash.
    if (!process.waitForFinished(timeoutMs) && process.state() != QProcess::NotRunning)
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
