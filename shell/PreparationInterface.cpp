#include "PreparationInterface.h"

#include "AccessibiliteControles.h"
#include "FrancaisQt.h"
#include "StyleProgramme.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>

namespace mMain {

namespace {

// Shows a widget's own tooltip as plain text when it would otherwise be read as markup.
class InfobullesLitterales : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::ToolTip || !objet->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(objet);
        const QString texte = widget->toolTip();
        if (texte.isEmpty() || !Qt::mightBeRichText(texte))
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(evenement)->globalPos(), TexteInfobulle(texte), widget, {},
                           widget->toolTipDuration());
        return true;
    }
};

} // namespace

bool InstallerTraductionsQt(QApplication &application)
{
    // The interface is French whatever the user's locale: dates, numbers and calendars
    // (the web views' own pages too, their engine reads it when it starts).
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *traduction = new QTranslator(&application);
    if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    const bool installee = QCoreApplication::installTranslator(traduction);
    // After Qt's translation, so that the words it lacks are asked of this one first.
    CompleterFrancaisQt(application);
    return installee;
}

QString TexteInfobulle(const QString &texte)
{
    return Qt::mightBeRichText(texte) ? Qt::convertFromPlainText(texte, Qt::WhiteSpaceNormal) : texte;
}

void InstallerInfobullesLitterales(QApplication &application)
{
    application.installEventFilter(new InfobullesLitterales(&application));
}

void InstallerStyle(QApplication &application)
{
    // The style Qt chose (or the one asked with -style), its scroll bars kept once drawn.
    application.setStyle(new StyleProgramme(QStyleFactory::create(QApplication::style()->name())));
    MontrerFocusDesBoutons(application);
}

void PreparerInterface(QApplication &application)
{
    ExposerControles();
    InstallerTraductionsQt(application);
    InstallerInfobullesLitterales(application);
    InstallerStyle(application);
}

} // namespace mMain
