// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "settings.h"

#include "language.h"
#include "outsidefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

namespace {

const QString LanguageKey = QStringLiteral("language");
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

QString rememberedLanguage()
{
    const QString file = path();
    // Nothing chosen yet: the usual case, and nothing to say.
    if (!QFileInfo::exists(file))
        return {};
    if (const QString problem = problemWith(file); !problem.isEmpty()) {
        qWarning("The settings file %s %s; the program starts in the desktop's language.", qPrintable(file),
                 qPrintable(problem));
        return {};
    }
    const QSettings settings(file, QSettings::IniFormat);
    const QString code = settings.value(LanguageKey).toString();
    if (settings.status() != QSettings::NoError) {
        qWarning("The settings file %s %s; the program starts in the desktop's language.", qPrintable(file),
                 settings.status() == QSettings::FormatError ? "is corrupt" : "cannot be read");
        return {};
    }
    if (!code.isEmpty() && !platform::isOffered(code)) {
        qWarning("The settings file %s names the language \"%s\", which the program does not offer; it starts in "
                 "the desktop's language.",
                 qPrintable(file), qPrintable(code));
        return {};
    }
    return code;
}

void rememberLanguage(const QString& code)
{
    const QString file = path();
    if (QFileInfo::exists(file)) {
        if (const QString problem = problemWith(file); !problem.isEmpty()) {
            qWarning("The choice of language could not be remembered: the settings file %s %s.", qPrintable(file),
                     qPrintable(problem));
            return;
        }
        // A corrupt file is replaced: QSettings would keep its rubbish as keys.
        const QSettings old(file, QSettings::IniFormat);
        old.value(LanguageKey);
        if (old.status() == QSettings::FormatError)
            QFile::remove(file);
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(LanguageKey, code);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("The choice of language could not be remembered: the settings file %s cannot be written.",
                 qPrintable(file));
}

QString startLanguage(const QString& asked)
{
    if (!asked.isEmpty())
        return asked;
    const QString remembered = rememberedLanguage();
    return remembered.isEmpty() ? platform::desktopLanguage() : remembered;
}

}  // namespace settings
