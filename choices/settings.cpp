// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "settings.h"

#include "language.h"
#include "outsidefile.h"
#include "zoom.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>
#include <utility>

namespace settings {

namespace {

const QString LanguageKey = QStringLiteral("language");
const QString ZoomKey = QStringLiteral("zoom");
// The program writes a line or two; anything much larger is not its file.
constexpr qint64 MaxFileSize = 64 * 1024;

// Why the file that is there cannot be handed to QSettings, which would wait
// for ever on a named pipe and read a file of any size; empty when it can.
QString problemWith(const QString& file)
{
    const platform::OutsideFile probe(file, MaxFileSize);
    return probe.problem();
}

// Whether a file that cannot be used is still to be told of: each reader
// finds the same problem, which one line says.
bool untold(const QString& problem)
{
    static QString told;
    const QString now = path() + QLatin1Char(' ') + problem;
    return std::exchange(told, now) != now;
}

// The values the file holds under these keys, those it lacks left out;
// nothing, with `problem` saying why, when the file cannot be used. No file
// is the usual case: nothing chosen yet.
std::optional<QVariantMap> read(const QStringList& keys, QString& problem)
{
    const QString file = path();
    if (!QFileInfo::exists(file))
        return QVariantMap();
    if (problem = problemWith(file); !problem.isEmpty())
        return std::nullopt;
    const QSettings settings(file, QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : keys)
        if (settings.contains(key))
            values.insert(key, settings.value(key));
    if (settings.status() != QSettings::NoError) {
        problem = settings.status() == QSettings::FormatError ? QStringLiteral("is corrupt")
                                                              : QStringLiteral("cannot be read");
        return std::nullopt;
    }
    return values;
}

// Writes the values into the file, and removes the keys whose value is
// invalid; returns why the file cannot be written, or nothing.
QString write(const QVariantMap& values)
{
    const QString file = path();
    if (QFileInfo::exists(file)) {
        if (const QString problem = problemWith(file); !problem.isEmpty())
            return problem;
        // A corrupt file is replaced: QSettings would keep its rubbish as keys.
        const QSettings old(file, QSettings::IniFormat);
        old.value(LanguageKey);
        if (old.status() == QSettings::FormatError)
            QFile::remove(file);
    }
    QSettings settings(file, QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (value->isValid())
            settings.setValue(value.key(), *value);
        else
            settings.remove(value.key());
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? QString() : QStringLiteral("cannot be written");
}

}  // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/beadora/beadora.conf");
}

QString rememberedLanguage()
{
    QString problem;
    const std::optional<QVariantMap> values = read({LanguageKey}, problem);
    if (!values) {
        if (untold(problem))
            qWarning("The settings file %s %s; the program starts in the desktop's language.", qPrintable(path()),
                     qPrintable(problem));
        return {};
    }
    const QString code = values->value(LanguageKey).toString();
    if (!code.isEmpty() && !platform::isOffered(code)) {
        qWarning("The settings file %s names the language \"%s\", which the program does not offer; it starts in "
                 "the desktop's language.",
                 qPrintable(path()), qPrintable(code));
        return {};
    }
    return code;
}

void rememberLanguage(const QString& code)
{
    if (const QString problem = write({{LanguageKey, code}}); !problem.isEmpty())
        qWarning("The choice of language could not be remembered: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

Practice rememberedPractice()
{
    QString problem;
    const std::optional<QVariantMap> values = read({LightKey, GoOnKey, AloudKey, StepKey, SetKey, DayKey}, problem);
    if (!values) {
        if (untold(problem))
            qWarning("The settings file %s %s; the ways of praying chosen in the menu are off.", qPrintable(path()),
                     qPrintable(problem));
        return {};
    }
    const auto on = [&](const QString& key) { return values->value(key).toString() == QLatin1String("true"); };
    Practice practice{on(LightKey), on(GoOnKey), on(AloudKey), {}, {}, {}, false};
    practice.placeKept = values->contains(StepKey) || values->contains(SetKey) || values->contains(DayKey);
    practice.step = values->value(StepKey).toString();
    practice.set = values->value(SetKey).toString();
    practice.day = values->value(DayKey).toString();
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
    QString problem;
    const std::optional<QVariantMap> values = read({key}, problem);
    if (!values) {
        if (untold(problem))
            qWarning("The settings file %s %s; the choices in the menu are as they first were.", qPrintable(path()),
                     qPrintable(problem));
        return std::nullopt;
    }
    if (!values->contains(key))
        return std::nullopt;
    return values->value(key).toString() == QLatin1String("true");
}

void keepPlace(int16_t step, int16_t set, const QString& day)
{
    if (const QString problem = write({{StepKey, step}, {SetKey, set}, {DayKey, day}}); !problem.isEmpty())
        qWarning("The place could not be kept: the settings file %s %s.", qPrintable(path()), qPrintable(problem));
}

void forgetPlace()
{
    if (const QString problem = write({{StepKey, {}}, {SetKey, {}}, {DayKey, {}}}); !problem.isEmpty())
        qWarning("The place kept could not be forgotten: the settings file %s %s.", qPrintable(path()),
                 qPrintable(problem));
}

int rememberedZoom()
{
    QString problem;
    const std::optional<QVariantMap> values = read({ZoomKey}, problem);
    if (!values) {
        if (untold(problem))
            qWarning("The settings file %s %s; the program starts at 100 %%.", qPrintable(path()), qPrintable(problem));
        return 100;
    }
    const QVariant zoom = values->value(ZoomKey);
    bool number = false;
    const int percent = zoom.toInt(&number);
    if (zoom.isValid() && (!number || percent != platform::zoomStep(percent))) {
        qWarning("The settings file %s names the zoom \"%s\", which is none of the program's; it starts at 100 %%.",
                 qPrintable(path()), qPrintable(zoom.toString()));
        return 100;
    }
    return zoom.isValid() ? percent : 100;
}

void rememberZoom(int percent)
{
    if (const QString problem = write({{ZoomKey, percent}}); !problem.isEmpty())
        qWarning("The zoom could not be remembered: the settings file %s %s.", qPrintable(path()),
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
