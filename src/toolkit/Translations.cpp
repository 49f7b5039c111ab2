/*
 * Picks a language from the wanted and the embedded ones, loads its translators and answers
 * lookups. One static record holds the loaded program and Qt translators; LoadTranslations refills
 * it and installs it if an application object exists. Otherwise InstallTranslations has to be
 * called once there is one, before tr() can find the texts. Until then TranslateEarly reads the
 * record directly, and TranslateIn keeps further languages in a cache of its own.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>

namespace Toolkit {
namespace {

struct TLoaded {
    QTranslator Program;
    QTranslator Qt;
    bool HasProgram = false;
    bool HasQt = false;
    QString Language; // empty for English
};

// Kept for the whole run: the application object only borrows them.
TLoaded& Loaded() {
    static TLoaded loaded;
    return loaded;
}

const QString ResourceFolder = QStringLiteral(":/i18n");

// The locale gettext takes messages from: LC_ALL, then LC_MESSAGES, then LANG.
QString MessagesLocale() {
    // An empty variable counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8" the result is
    // "de_DE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// No locale at all counts as C, so DesktopLanguages then gives an empty list, which means English.
bool IsCLocale(const QString& locale) {
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX";
}

void Uninstall(TLoaded& loaded) {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(&loaded.Program);
    QCoreApplication::removeTranslator(&loaded.Qt);
}

} // namespace

// Tries each wanted language in turn: the exact name, the name without its script, the bare
// language, then a lone variant. With "de" and "pt_BR" shipped, "de-DE" becomes "de_DE", misses,
// and matches "de"; "pt_PT" finds no "pt" and takes "pt_BR". The result is spelt as in the shipped
// list, because file names are built from it.
QString ChooseLanguage(const QStringList& preferred, const QStringList& shipped) {
    const auto find = [&shipped](const QString& name) -> QString {
        for (const QString& s : shipped)
            if (s.compare(name, Qt::CaseInsensitive) == 0)
                return s;
        return {};
    };
    for (QString tag : preferred) {
        tag.replace(u'-', u'_');
        const QStringList parts = tag.split(u'_');
        const QString language = parts.first().toLower();
        // English ends the search even if later languages are shipped: "en", "de" gives English,
        // not German.
        if (language == u"en" || language == u"c" || language == u"posix")
            return {};
        if (const QString exact = find(tag); !exact.isEmpty())
            return exact;
        // "pt_Latn_BR": the script is not part of our file names.
        if (parts.size() == 3)
            if (const QString found = find(language + u'_' + parts[2]); !found.isEmpty())
                return found;
        if (const QString plain = find(language); !plain.isEmpty())
            return plain;
        // Two or more variants leave the choice open, so the next wanted language is tried
        // instead.
        QStringList variants;
        for (const QString& s : shipped)
            if (s.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
                variants.append(s);
        // A child reads another country's Portuguese better than English.
        if (variants.size() == 1)
            return variants.first();
    }
    return {};
}

QStringList DesktopLanguages() {
    // Qt reads LANGUAGE even then; gettext does not, so "LC_ALL=C" means English.
    if (IsCLocale(MessagesLocale()))
        return {};
    return QLocale::system().uiLanguages();
}

QStringList ShippedLanguages(const QString& program) {
    const QString prefix = program + u'_';
    QStringList languages;
    const QStringList files =
        QDir(ResourceFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    // For the program "prog", "prog_pt_BR.qm" loses the prefix "prog_" and the three characters
    // ".qm", leaving "pt_BR".
    for (const QString& file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

QString LoadTranslations(const QString& program, const QString& language) {
    TLoaded& loaded = Loaded();
    // Taken out before loading, since load() replaces a translator's contents while the
    // application may still be asking it.
    Uninstall(loaded);
    const QStringList shipped = ShippedLanguages(program);
    const QString chosen =
        ChooseLanguage(language.isEmpty() ? DesktopLanguages() : QStringList{language}, shipped);
    loaded.HasProgram = false;
    loaded.HasQt = false;
    loaded.Language.clear();
    if (!chosen.isEmpty()) {
        loaded.HasProgram = loaded.Program.load(program + u'_' + chosen, ResourceFolder);
        // Qt's texts are loaded only along with the program's, so an English program does not get
        // translated standard buttons.
        loaded.HasQt =
            loaded.HasProgram && loaded.Qt.load(QStringLiteral("qtbase_") + chosen,
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (QCoreApplication::instance())
        InstallTranslations();
    // A file that was chosen but failed to load counts as English.
    loaded.Language = loaded.HasProgram ? chosen : QString();
    return loaded.Language;
}

QString LoadedLanguage() {
    return Loaded().Language;
}

void InstallTranslations() {
    TLoaded& loaded = Loaded();
    // Removing first keeps a repeated call from listing the same translator twice.
    Uninstall(loaded);
    if (loaded.HasQt)
        QCoreApplication::installTranslator(&loaded.Qt);
    // Installed last, so it is asked first.
    if (loaded.HasProgram)
        QCoreApplication::installTranslator(&loaded.Program);
}

QString TranslateIn(const QString& program, const QString& language, const char* context,
                    const char* source) {
    const QString chosen = language.isEmpty()
                               ? Loaded().Language
                               : ChooseLanguage({language}, ShippedLanguages(program));
    // Also true when both are empty: TranslateEarly then gives the source text.
    if (chosen == Loaded().Language)
        return TranslateEarly(context, source);
    if (chosen.isEmpty())
        return QString::fromUtf8(source);
    // Kept for the run, like the loaded one; only the window's thread asks.
    static std::map<QString, std::unique_ptr<QTranslator>> others;
    // The key holds the program too, so two programs' translations for one language stay apart. A
    // new entry starts as a null pointer and is filled below.
    std::unique_ptr<QTranslator>& other = others[program + u'_' + chosen];
    if (!other) {
        // One that failed to load stays empty and gives the English words.
        other = std::make_unique<QTranslator>();
        (void)other->load(program + u'_' + chosen, ResourceFolder);
    }
    const QString text = other->translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString TranslateEarly(const char* context, const char* source) {
    // Asks the translator itself rather than the application; an empty answer falls back to the
    // source text, read as UTF-8.
    const TLoaded& loaded = Loaded();
    if (loaded.HasProgram) {
        const QString text = loaded.Program.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace Toolkit
