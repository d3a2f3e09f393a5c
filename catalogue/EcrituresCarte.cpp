#include "EcrituresCarte.h"

#include "Base.h"
#include "JournalShell.h"
#include "Questions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// A lock seen this recently is taken as still held: the next write waits only a moment.
constexpr qint64 kVerrouRecentMs = 3000;

// The pale ground of a field whose value is not in the catalogue.
const QColor kFondNonEnregistre(255, 226, 190);

QString texteAttente(const QString &raison)
{
    return QStringLiteral("La modification n'est pas encore enregistrée dans le catalogue : %1. Elle le sera dès "
                          "que le catalogue sera libre.")
        .arg(raison);
}

QString texteRefus(const QString &raison)
{
    return QStringLiteral("La modification n'a pas pu être enregistrée dans le catalogue : %1.").arg(raison);
}

} // namespace

EcrituresCarte::EcrituresCarte(QString catalogue, QObject *parent) : QObject(parent), m_catalogue(std::move(catalogue))
{
    m_reessai.setInterval(kIntervalleReessai);
    connect(&m_reessai, &QTimer::timeout, this, &EcrituresCarte::reessayer);
}

EcrituresCarte::~EcrituresCarte()
{
    // One last try with the usual wait, once; the card and its fields are gone already.
    QString erreur;
    bool verrou = false;
    for (const Attente &a : m_attente) {
        const Essai essai = verrou ? Essai::Verrou : essayer(a.ecriture, a.presence, -1, &erreur);
        verrou = essai == Essai::Verrou;
        if (essai == Essai::Verrou || essai == Essai::Echec)
            qCWarning(lcShell).noquote() << "modification perdue de" << a.cible << a.nomChamp << ":" << erreur;
        if (!verrou)
            erreur.clear();
    }
}

bool EcrituresCarte::verrouRecent() const
{
    return m_dernierVerrou.isValid() && m_dernierVerrou.elapsed() < kVerrouRecentMs;
}

EcrituresCarte::Essai EcrituresCarte::essayer(const Ecriture &ecriture, const Presence &presence, int attente,
                                              QString *erreur)
{
    // While values are kept, the file stays open: a try again never waits for an open, and
    // the catalogue is not replaced under them (NEW, a restore).
    Base base = m_base.estOuverte() ? m_base : Base::ouvrir(m_catalogue);
    if (!base.estOuverte()) {
        *erreur = base.erreur();
        return Essai::Echec;
    }
    std::optional<AttenteVerrou> courte;
    if (attente >= 0)
        courte.emplace(base, attente);
    base.oublierEchec();
    const auto echec = [&] {
        if (erreur->isEmpty())
            *erreur = base.derniereErreur();
        if (!base.echecParVerrou())
            return Essai::Echec;
        m_dernierVerrou.start();
        m_base = base;
        return Essai::Verrou;
    };
    if (!presence)
        return ecriture(base, erreur) ? Essai::Ecrite : echec();
    // Whether it is still there and the write, together: a film deleted meanwhile gets no
    // row back.
    Transaction groupe(base);
    if (!groupe.active())
        return echec();
    if (!presence(base))
        return Essai::Absente;
    if (!ecriture(base, erreur) || !groupe.valider())
        return echec();
    return Essai::Ecrite;
}

EcrituresCarte::Issue EcrituresCarte::ecrireChamp(const QString &cible, QWidget *champ, const QString &affiche,
                                                  Ecriture ecriture, Presence presence, std::function<void()> ensuite)
{
    Attente a{cible, champ, champ->objectName(), affiche, std::move(ecriture), std::move(presence), std::move(ensuite)};
    const auto memeChamp = [&a](const Attente &autre) {
        return autre.cible == a.cible && autre.nomChamp == a.nomChamp;
    };
    if (!m_attente.empty()) {
        // Behind what is kept already, in the order typed; no wait for the catalogue here.
        const auto deja = std::find_if(m_attente.begin(), m_attente.end(), memeChamp);
        if (deja != m_attente.end())
            *deja = std::move(a);
        else
            m_attente.push_back(std::move(a));
        marquer(champ, texteAttente(m_dernierRefus));
        return Issue::EnAttente;
    }
    QString erreur;
    switch (essayer(a.ecriture, {}, verrouRecent() ? kAttenteReessai : -1, &erreur)) {
    case Essai::Ecrite:
    case Essai::Absente:
        demarquer(champ);
        if (a.ensuite)
            a.ensuite();
        return Issue::Ecrite;
    case Essai::Verrou:
        m_dernierRefus = erreur;
        marquer(champ, texteAttente(erreur));
        mMain::AnnoncerEtat(texteAttente(erreur));
        m_attente.push_back(std::move(a));
        m_reessai.start();
        return Issue::EnAttente;
    case Essai::Echec: break;
    }
    // Told once for the field, until one of its writes goes through.
    const bool dejaDit = m_marques.contains(champ) && champ->toolTip() == texteRefus(erreur);
    marquer(champ, texteRefus(erreur));
    if (!dejaDit)
        mMain::AnnoncerEtat(texteRefus(erreur));
    return Issue::Refusee;
}

bool EcrituresCarte::ecrire(Ecriture ecriture)
{
    if (!m_attente.empty()) {
        // After what is kept, never before it: the catalogue is still held when that waits.
        reessayer();
        if (!m_attente.empty()) {
            mMain::AnnoncerEtat(texteRefus(m_dernierRefus));
            return false;
        }
    }
    QString erreur;
    const Essai essai = essayer(ecriture, {}, verrouRecent() ? kAttenteReessai : -1, &erreur);
    if (essai == Essai::Ecrite || essai == Essai::Absente)
        return true;
    mMain::AnnoncerEtat(texteRefus(erreur));
    return false;
}

void EcrituresCarte::reessayer()
{
    // Not inside a group of this thread that is open meanwhile (the write would be its part),
    // nor inside itself.
    if (m_enCours || m_attente.empty() || Base::transactionOuverteSur(m_catalogue))
        return;
    m_enCours = true;
    bool ecrites = false;
    while (!m_attente.empty()) {
        const Attente a = m_attente.front();
        QString erreur;
        const Essai essai = essayer(a.ecriture, a.presence, kAttenteReessai, &erreur);
        if (essai == Essai::Verrou) {
            m_dernierRefus = erreur;
            break;
        }
        m_attente.erase(m_attente.begin());
        const bool montree = a.cible == m_cible;
        if (essai == Essai::Echec) {
            // Trying again would not help: the value stays in its field, with the reason.
            qCWarning(lcShell).noquote() << "modification refusée de" << a.cible << a.nomChamp << ":" << erreur;
            if (montree)
                marquer(a.champ, texteRefus(erreur));
            mMain::AnnoncerEtat(texteRefus(erreur));
            continue;
        }
        if (montree)
            demarquer(a.champ);
        if (essai == Essai::Ecrite) {
            ecrites = true;
            if (a.ensuite)
                a.ensuite();
        }
    }
    if (m_attente.empty()) {
        m_reessai.stop();
        m_base.fermer();
        if (ecrites)
            mMain::AnnoncerEtat(QStringLiteral("Les modifications en attente sont enregistrées dans le catalogue."));
    }
    m_enCours = false;
}

void EcrituresCarte::afficher(const QString &cible)
{
    m_cible = cible;
    const QList<QWidget *> marques = m_marques.keys();
    for (QWidget *champ : marques)
        demarquer(champ);
    for (const Attente &a : m_attente)
        if (a.cible == cible)
            montrerAttente(a);
}

void EcrituresCarte::montrerAttente(const Attente &a)
{
    if (!a.champ)
        return;
    // The card's loader showed the catalogue's value: the one kept replaces it, as an edit
    // would not (nothing more is written).
    if (auto *e = qobject_cast<QLineEdit *>(a.champ.data())) {
        const QSignalBlocker silence(e);
        e->setText(a.affiche);
        e->setCursorPosition(0);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(a.champ.data())) {
        const QSignalBlocker silence(t);
        t->setPlainText(a.affiche);
    }
    marquer(a.champ, texteAttente(m_dernierRefus));
}

void EcrituresCarte::marquer(QWidget *champ, const QString &texte)
{
    if (!champ)
        return;
    if (!m_marques.contains(champ))
        m_marques.insert(champ, {champ, champ->palette().brush(QPalette::Base), champ->toolTip(),
                                 champ->accessibleDescription(), QString()});
    m_marques[champ].texte = texte;
    QPalette p = champ->palette();
    p.setColor(QPalette::Base, kFondNonEnregistre);
    champ->setPalette(p);
    champ->setToolTip(texte);
    champ->setAccessibleDescription(texte);
}

void EcrituresCarte::demarquer(QWidget *champ)
{
    const auto i = m_marques.constFind(champ);
    if (i == m_marques.constEnd())
        return;
    const Marque m = *i;
    m_marques.erase(i);
    if (!m.champ)
        return;
    // What the card's loader set meanwhile stays.
    QPalette p = m.champ->palette();
    if (p.color(QPalette::Base) == kFondNonEnregistre) {
        p.setBrush(QPalette::Base, m.fond);
        m.champ->setPalette(p);
    }
    if (m.champ->toolTip() == m.texte)
        m.champ->setToolTip(m.infobulle);
    if (m.champ->accessibleDescription() == m.texte)
        m.champ->setAccessibleDescription(m.description);
}
