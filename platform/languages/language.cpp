// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace platform {

namespace {

// Starts as English because no translator is installed yet; useLanguage compares against it to
// skip a repeated choice.
QString inUse = English;
// Owned by the application, so that they go with it.
std::vector<QPointer<QTranslator>> installed;

void install(QTranslator* translator, bool loaded)
{
    // A translator that failed to load is deleted at once, so texts it would have covered fall
    // through to the other translators or the English source.
    if (loaded) {
        QCoreApplication::installTranslator(translator);
        installed.emplace_back(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QStringList languageCodes()
{
    QStringList codes;
    for (const Language& language : Languages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

bool isOffered(const QString& code)
{
    for (const Language& language : Languages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

QLocale localeOf(const QString& code)
{
    return QLocale(code);
}

QString desktopLanguage()
{
    for (const QString& name : QLocale::system().uiLanguages()) {
        // Drops script and territory before matching: de_AT becomes German, then "de", which is
        // offered.
        const QString code = QLocale::languageToCode(QLocale(name).language());
        if (isOffered(code))
            return code;
    }
    return English;
}

void useLanguage(const QString& code)
{
    // Set before the early return below, so that a first call with English still sets the variable
    // and the default locale.
    qputenv("LANGUAGE", code.toLatin1());
    QLocale::setDefault(localeOf(code));
    if (code == inUse)
        return;
    // Deleting a QTranslator also removes it from the application. The QPointer is null if the
    // application already destroyed it, and deleting null does nothing.
    for (const QPointer<QTranslator>& translator : installed)
        delete translator;
    installed.clear();
    // Recorded before loading, so a repeated call does not retry files that failed to load.
    inUse = code;
    if (code == English)
        return;
    for (const char* texts : {"beadora", "catalogue", "luminous", "mercy"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        install(translator,
                translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(QLatin1String(texts), code)));
    }
    // Qt has none for Latin; Portuguese comes as Brazil's.
    auto* qt = new QTranslator(QCoreApplication::instance());
    install(qt, qt->load(localeOf(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

QString languageInUse()
{
    return inUse;
}

}  // namespace platform
