#pragma once

#include <QString>
#include <QStringList>

namespace Toolkit {

// The translation for a list of preferred languages, best first ("de-DE", "pt", "C"):
// the first that is English or has a translation in `shipped` ("de", "pt_BR"), where a
// language's only shipped variant serves it in any country. Empty means English.
QString ChooseLanguage(const QStringList& preferred, const QStringList& shipped);

// The desktop's languages, best first, as gettext programs read them: LANGUAGE first,
// then LC_ALL, LC_MESSAGES and LANG; LANGUAGE is ignored while the messages locale is C.
QStringList DesktopLanguages();

// The languages of the translations embedded as ":/i18n/<program>_<language>.qm".
QStringList ShippedLanguages(const QString& program);

// Loads the program's translation and Qt's own (where the system has it) for the desktop's
// language, or for `language` when one is given ("en" for none). Gives the language
// loaded, empty for English. Needs no application object.
QString LoadTranslations(const QString& program, const QString& language = {});

// The language LoadTranslations loaded last ("pt_BR"), empty for English.
QString LoadedLanguage();

// Hands the loaded translations to the application object, so tr() finds them.
void InstallTranslations();

// A text in a language other than the loaded one, for words shown in a language of their
// own (the cards'): `language` as LoadTranslations takes it, empty for the loaded one.
// Each language's translation is read once, when first asked for.
QString TranslateIn(const QString& program, const QString& language, const char* context,
                    const char* source);

// A text looked up in the loaded translation without the application object, for what
// must be said before it exists or while it starts; marked with QT_TRANSLATE_NOOP.
QString TranslateEarly(const char* context, const char* source);

} // namespace Toolkit
