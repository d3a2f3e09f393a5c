#include "Commandes.h"

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "AccessibiliteCommandes.h"
#include "Vb.h"

Commande::Commande(const QString &cle, QObject *parent) : QAction(parent), m_cle(cle) { setObjectName(cle); }

void Commande::setStyle(StyleCommande style)
{
    m_style = style;
    setSeparator(style == StyleCommande::Separateur);
    setCheckable(style == StyleCommande::Coche || style == StyleCommande::Option);
}

void Commande::setIconIndex(int index)
{
    m_icone = index;
    setIcon(index >= 0 ? Commandes::Icone(index) : QIcon());
}

void Commande::setColourValue(qint64 valeur)
{
    m_couleur = valeur;
    if (valeur < 0)
        return;
    // Shown as a swatch.
    QPixmap echantillon(16, 16);
    echantillon.fill(Qt::transparent);
    QPainter peintre(&echantillon);
    peintre.setPen(QColor(0x60, 0x60, 0x60));
    peintre.setBrush(CouleurDepuisValeur(valeur));
    peintre.drawRect(1, 1, 13, 13);
    peintre.end();
    setIcon(QIcon(echantillon));
}

Commandes::Commandes(QObject *parent) : QObject(parent) { ExposerCommandes(); }

Commandes::~Commandes()
{
    for (const QPointer<QMenu> &m : std::as_const(m_menus))
        delete m.data();
}

QIcon Commandes::Icone(int index)
{
    const QString chemin = QStringLiteral(":/icones/icone-%1.svg").arg(index, 2, 10, QLatin1Char('0'));
    if (!QFile::exists(chemin))
        return {};
    return QIcon(chemin);
}

Commande *Commandes::ajouter(const QString &cle, const QString &legende, int icone, StyleCommande style,
                             const QString &infobulle)
{
    if (Commande *existante = commande(cle))
        return existante;
    auto *c = new Commande(cle, this);
    c->setStyle(style);
    c->setCaption(legende);
    c->setIconIndex(icone);
    if (!infobulle.isNull())
        c->setToolTip(infobulle);
    connect(c, &QAction::triggered, this, [this, c] { emit declenchee(c); });
    m_parCle.insert(cle.toLower(), c);
    m_ordre << c;
    return c;
}

Commande *Commandes::commande(const QString &cle) const { return m_parCle.value(cle.toLower(), nullptr); }

void Commandes::creerBarre(const QString &cle, const QString &titre, const QStringList &commandes)
{
    Barre barre{cle, titre, {}};
    QActionGroup *groupe = nullptr;
    for (const QString &k : commandes) {
        Commande *c = commande(k);
        if (!c)
            continue;
        barre.commandes << c->Key();
        // Option commands of one bar exclude each other.
        if (c->Style() == StyleCommande::Option) {
            if (!groupe) {
                groupe = new QActionGroup(this);
                groupe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                m_groupes.insert(cle.toLower(), groupe);
            }
            groupe->addAction(c);
        }
    }
    m_barres.push_back(std::move(barre));
}

const Barre *Commandes::barre(const QString &cle) const
{
    for (const Barre &b : m_barres)
        if (b.cle.compare(cle, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

QMenu *Commandes::menu(const QString &cleBarre)
{
    const QString k = cleBarre.toLower();
    if (QMenu *m = m_menus.value(k))
        return m;
    const Barre *b = barre(cleBarre);
    if (!b)
        return nullptr;
    auto *m = new QMenu;
    m->setObjectName(b->cle);
    m->setTitle(b->titre);
    m_menus.insert(k, m);
    for (const QString &cle : b->commandes) {
        Commande *c = commande(cle);
        if (!c->BarreDeroulante().isEmpty())
            c->setMenu(menu(c->BarreDeroulante()));
        m->addAction(c);
    }
    return m;
}

void Commandes::attacherDeroulante(const QString &cleCommande, const QString &cleBarre)
{
    if (Commande *c = commande(cleCommande))
        c->setBarreDeroulante(cleBarre);
}
