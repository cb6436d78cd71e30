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

}  // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/beadora/beadora.conf");
}

namespace {

// The value kept under the key, or an invalid one when there is none or the
// file cannot be used, which one line on standard error says, ending with
// how the program starts instead.
QVariant remembered(const QString& key, const char* instead)
{
    const QString file = path();
    // Nothing chosen yet: the usual case, and nothing to say.
    if (!QFileInfo::exists(file))
        return {};
    // Said once for a file, however many settings are read from it.
    static QString toldOf;
    const auto tell = [&](const QString& problem) {
        if (toldOf != file + problem)
            qWarning("The settings file %s %s; the program starts %s.", qPrintable(file), qPrintable(problem), instead);
        toldOf = file + problem;
    };
    if (const QString problem = problemWith(file); !problem.isEmpty()) {
        tell(problem);
        return {};
    }
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (settings.status() != QSettings::NoError) {
        tell(QString::fromLatin1(settings.status() == QSettings::FormatError ? "is corrupt" : "cannot be read"));
        return {};
    }
    return value;
}

// Keeps the value under the key for the next start; where it cannot, one
// line on standard error says why.
void remember(const QString& key, const QVariant& value, const char* choice)
{
    const QString file = path();
    if (QFileInfo::exists(file)) {
        if (const QString problem = problemWith(file); !problem.isEmpty()) {
            qWarning("The choice of %s could not be remembered: the settings file %s %s.", choice, qPrintable(file),
                     qPrintable(problem));
            return;
        }
        // A corrupt file is replaced: QSettings would keep its rubbish as keys.
        const QSettings old(file, QSettings::IniFormat);
        old.value(key);
        if (old.status() == QSettings::FormatError)
            QFile::remove(file);
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("The choice of %s could not be remembered: the settings file %s cannot be written.", choice,
                 qPrintable(file));
}

}  // namespace

QString rememberedLanguage()
{
    const QString code = remembered(LanguageKey, "in the desktop's language").toString();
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
    remember(LanguageKey, code, "language");
}

int rememberedZoom()
{
    const QVariant zoom = remembered(ZoomKey, "at 100 %");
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
    remember(ZoomKey, percent, "zoom");
}

QString startLanguage(const QString& asked)
{
    if (!asked.isEmpty())
        return asked;
    const QString remembered = rememberedLanguage();
    return remembered.isEmpty() ? platform::desktopLanguage() : remembered;
}

}  // namespace settings
