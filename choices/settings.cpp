// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "settings.h"

#include "language.h"
#include "outsidefile.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace settings {

namespace {

const QString LanguageKey = QStringLiteral("language");
const QString ZoomKey = QStringLiteral("zoom");
const QString ColoursKey = QStringLiteral("colours");
const QString General = QStringLiteral("General");
// The program writes a line or two; anything much larger is not its file.
constexpr qint64 MaxFileSize = 64 * 1024;

// The file as sections of keys and their values as written. The program
// reads and writes it itself: QSettings waits without a bound on a lock file
// beside it, which anyone may have made a FIFO, a directory or garbage, and
// caches a parse, so that only its first reader is told the file is corrupt.
// A write replaces the file whole, so it needs no lock: the last writer wins.
using Ini = QMap<QString, QMap<QString, QString>>;

// Section and key of one of the program's keys: "place/step" is "step" in
// [place], a key without a slash is in [General].
std::pair<QString, QString> split(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? std::pair(General, key) : std::pair(key.left(slash), key.mid(slash + 1));
}

// The contents as an INI file, nothing when they are not one: not UTF-8, a
// NUL, or a line that is neither a section, a key and value, nor a comment.
std::optional<Ini> parse(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    Ini ini;
    QString section = General;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return std::nullopt;
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return std::nullopt;
        ini[section][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return ini;
}

QByteArray serialise(const Ini& ini)
{
    QByteArray bytes;
    const auto add = [&](const QString& section) {
        const QMap<QString, QString> keys = ini.value(section);
        if (keys.isEmpty())
            return;
        if (!bytes.isEmpty())
            bytes += '\n';
        bytes += '[' + section.toUtf8() + "]\n";
        for (auto key = keys.begin(); key != keys.end(); ++key)
            bytes += key.key().toUtf8() + '=' + key.value().toUtf8() + '\n';
    };
    add(General);
    for (auto section = ini.begin(); section != ini.end(); ++section)
        if (section.key() != General)
            add(section.key());
    return bytes;
}

// A value as QSettings writes one, quoted or not; a list where an unquoted
// comma parts it.
struct Value {
    QString text;
    bool list = false;
};

std::optional<Value> valueOf(const Ini& ini, const QString& key)
{
    const auto [section, name] = split(key);
    const auto keys = ini.constFind(section);
    if (keys == ini.constEnd() || !keys->contains(name))
        return std::nullopt;
    const QString raw = keys->value(name);
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"')))
        return Value{raw.mid(1, raw.size() - 2), false};
    return Value{raw, raw.contains(QLatin1Char(','))};
}

// Whether a file that cannot be used is still to be told of: each reader
// finds the same problem, which one line says.
bool untold(const QString& problem)
{
    static QString told;
    const QString now = path() + QLatin1Char(' ') + problem;
    return std::exchange(told, now) != now;
}

// Whether a file or folder is there; an error other than its absence (a
// folder that cannot be read) is said in `problem`.
bool exists(const QString& file, QString& problem)
{
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    problem = QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// The file's keys; an empty file when there is none, the usual case: nothing
// chosen yet. Nothing, with `problem` saying why, when it cannot be used.
std::optional<Ini> read(QString& problem)
{
    const QString file = path();
    if (!exists(file, problem))
        return problem.isEmpty() ? std::optional(Ini()) : std::nullopt;
    const platform::OutsideFileContents contents = platform::readOutsideFile(file, MaxFileSize);
    if (problem = contents.problem; !problem.isEmpty())
        return std::nullopt;
    std::optional<Ini> ini = parse(contents.bytes);
    if (!ini)
        problem = QStringLiteral("is corrupt");
    return ini;
}

// The file's keys, as read() gives them; a file that cannot be used is
// said once, in one line ending with what the program does instead.
std::optional<Ini> readOrSay(const char* instead)
{
    QString problem;
    std::optional<Ini> ini = read(problem);
    if (!ini && untold(problem))
        qWarning("The settings file %s %s; %s.", qPrintable(path()), qPrintable(problem), instead);
    return ini;
}

// Writes the bytes in place of the file: a file beside it, flushed to the
// disk, renamed over it, so that the file is always whole. A link is written
// through, its target keeping its owner and mode.
QString replace(const QString& file, const QByteArray& bytes)
{
    const QFileInfo info(file);
    QString target = file;
    if (info.isSymLink())
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot be written");
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    // A new file is made as any other, its mode by the umask.
    const QByteArray temporary =
        QFile::encodeName(folder + QStringLiteral("/.beadora.conf.%1").arg(QCoreApplication::applicationPid()));
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return QStringLiteral("cannot be written");
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        done += std::max<ssize_t>(wrote, 0);
    }
    // A file of another owner, as a link may lead to, keeps that owner.
    if (replacing)
        written = written && ::fchmod(fd, old.st_mode & 07777) == 0
                  && ((old.st_uid == ::geteuid() && old.st_gid == ::getegid())
                      || ::fchown(fd, old.st_uid, old.st_gid) == 0);
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporary.constData());
        return replacing && old.st_uid != ::geteuid() ? QStringLiteral("cannot be written as its owner's")
                                                       : QStringLiteral("cannot be written");
    }
    // The rename itself reaches the disk with its folder.
    if (const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// Writes the values into the file, and removes the keys whose value is
// invalid; returns why the file cannot be written, or nothing. A corrupt file
// is replaced by the values alone: what of its rubbish parses is not kept.
QString write(const QVariantMap& values)
{
    QString problem;
    std::optional<Ini> ini = read(problem);
    if (!ini) {
        if (problem != QLatin1String("is corrupt"))
            return problem;
        ini = Ini();
    }
    for (auto value = values.begin(); value != values.end(); ++value) {
        const auto [section, name] = split(value.key());
        if (!value->isValid()) {
            (*ini)[section].remove(name);
            if ((*ini)[section].isEmpty())
                ini->remove(section);
        } else if (value->typeId() == QMetaType::Bool) {
            (*ini)[section][name] = value->toBool() ? QStringLiteral("true") : QStringLiteral("false");
        } else {
            (*ini)[section][name] = value->toString();
        }
    }
    return replace(path(), serialise(*ini));
}

}  // namespace

QString path()
{
    // A relative or empty XDG_CONFIG_HOME is to be ignored, as the XDG rules
    // say: the settings would hang on the folder the program started in.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config) + QStringLiteral("/beadora/beadora.conf");
}

QString rememberedLanguage()
{
    const std::optional<Ini> ini = readOrSay("the program starts in the desktop's language");
    if (!ini)
        return {};
    const Value code = valueOf(*ini, LanguageKey).value_or(Value());
    if (code.list) {
        qWarning("The settings file %s names a list of languages, \"%s\", not one; it starts in the desktop's "
                 "language.",
                 qPrintable(path()), qPrintable(code.text));
        return {};
    }
    if (!code.text.isEmpty() && !platform::isOffered(code.text)) {
        qWarning("The settings file %s names the language \"%s\", which the program does not offer; it starts in "
                 "the desktop's language.",
                 qPrintable(path()), qPrintable(code.text));
        return {};
    }
    return code.text;
}

void rememberLanguage(const QString& code)
{
    if (const QString problem = write({{LanguageKey, code}}); !problem.isEmpty())
        qWarning("The choice of language could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

Practice rememberedPractice()
{
    const std::optional<Ini> ini = readOrSay("the ways of praying chosen in the menu are off");
    if (!ini)
        return {};
    // Only "true" and "false" are written; anything else is no choice.
    const auto on = [&](const QString& key) {
        const std::optional<Value> value = valueOf(*ini, key);
        if (!value || value->text == QLatin1String("false"))
            return false;
        if (value->text == QLatin1String("true"))
            return true;
        qWarning("The settings file %s gives %s the value \"%s\", neither true nor false; it is off.",
                 qPrintable(path()), qPrintable(key), qPrintable(value->text));
        return false;
    };
    const std::optional<Value> step = valueOf(*ini, StepKey), set = valueOf(*ini, SetKey), day = valueOf(*ini, DayKey);
    Practice practice{on(LightKey), on(GoOnKey), on(AloudKey), {}, {}, {}, false, {}, {}};
    practice.traditional = on(WordingKey);
    practice.placeKept = step || set || day;
    practice.step = step.value_or(Value()).text;
    practice.set = set.value_or(Value()).text;
    practice.day = day.value_or(Value()).text;
    practice.walk = valueOf(*ini, WalkKey).value_or(Value()).text;
    practice.placeWalk = valueOf(*ini, PlaceWalkKey).value_or(Value()).text;
    return practice;
}

void rememberChoice(const QString& key, bool on)
{
    if (const QString problem = write({{key, on}}); !problem.isEmpty())
        qWarning("The choice could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

std::optional<bool> rememberedChoice(const QString& key)
{
    const std::optional<Ini> ini = readOrSay("the choices in the menu are as they first were");
    if (!ini)
        return std::nullopt;
    const std::optional<Value> value = valueOf(*ini, key);
    if (!value)
        return std::nullopt;
    if (value->text == QLatin1String("true") || value->text == QLatin1String("false"))
        return value->text == QLatin1String("true");
    qWarning("The settings file %s gives %s the value \"%s\", neither true nor false; it is as it first was.",
             qPrintable(path()), qPrintable(key), qPrintable(value->text));
    return std::nullopt;
}

void keepPlace(int16_t step, int16_t set, const QString& day, const QString& walk)
{
    if (const QString problem = write({{StepKey, step}, {SetKey, set}, {DayKey, day}, {PlaceWalkKey, walk}});
        !problem.isEmpty())
        qWarning("The place could not be kept: the settings file %s %s.", qPrintable(path()), qPrintable(problem));
}

void forgetPlace()
{
    if (const QString problem = write({{StepKey, {}}, {SetKey, {}}, {DayKey, {}}, {PlaceWalkKey, {}}});
        !problem.isEmpty())
        qWarning("The place kept could not be forgotten: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

void rememberWalk(const QString& name)
{
    if (const QString problem = write({{WalkKey, name}}); !problem.isEmpty())
        qWarning("The choice of prayers could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

int rememberedZoom()
{
    const std::optional<Ini> ini = readOrSay("the program starts at 100 %");
    if (!ini)
        return 100;
    const std::optional<Value> zoom = valueOf(*ini, ZoomKey);
    if (!zoom)
        return 100;
    bool number = false;
    const int percent = zoom->text.toInt(&number);
    if (!number || percent != platform::zoomStep(percent)) {
        qWarning("The settings file %s names the zoom \"%s\", which is none of the program's; it starts at 100 %%.",
                 qPrintable(path()), qPrintable(zoom->text));
        return 100;
    }
    return percent;
}

void rememberZoom(int percent)
{
    if (const QString problem = write({{ZoomKey, percent}}); !problem.isEmpty())
        qWarning("The zoom could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

platform::Scheme rememberedColours()
{
    const std::optional<Ini> ini = readOrSay("the program starts in its designed colours");
    if (!ini)
        return platform::Scheme::designed;
    const std::optional<Value> name = valueOf(*ini, ColoursKey);
    if (!name)
        return platform::Scheme::designed;
    const std::optional<platform::Scheme> scheme = platform::schemeNamed(name->text);
    if (!scheme)
        qWarning("The settings file %s names the colours \"%s\", which are none of the program's; it starts in its "
                 "designed colours.",
                 qPrintable(path()), qPrintable(name->text));
    return scheme.value_or(platform::Scheme::designed);
}

void rememberColours(platform::Scheme scheme)
{
    if (const QString problem = write({{ColoursKey, platform::schemeName(scheme)}}); !problem.isEmpty())
        qWarning("The colours could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

QString startLanguage(const QString& asked)
{
    if (!asked.isEmpty())
        return asked;
    const QString remembered = rememberedLanguage();
    return remembered.isEmpty() ? platform::desktopLanguage() : remembered;
}

}  // namespace settings
