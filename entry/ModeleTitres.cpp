#include "ModeleTitres.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A sheet of paper with its folded corner and a few lines of text.
void DessinerFeuille(QPainter &p, const QColor &papier)
{
    QPainterPath feuille;
    feuille.moveTo(3.5, 1.5);
    feuille.lineTo(9.5, 1.5);
    feuille.lineTo(12.5, 4.5);
    feuille.lineTo(12.5, 14.5);
    feuille.lineTo(3.5, 14.5);
    feuille.closeSubpath();
    p.setPen(QPen(QColor(0x5A, 0x64, 0x78), 1));
    p.setBrush(papier);
    p.drawPath(feuille);
    p.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 4.5));
    p.drawLine(QPointF(9.5, 4.5), QPointF(12.5, 4.5));
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB8), 1));
    for (const double y : {6.5, 8.5, 10.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

QIcon Icone(bool fiche)
{
    QIcon icone;
    for (const int taille : {16, 32}) {
        QPixmap image(taille, taille);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(taille / 16.0, taille / 16.0);
        if (fiche) {
            DessinerFeuille(p, Qt::white);
            // A green tick: the sheet is here.
            p.setPen(QPen(QColor(0x1E, 0x8C, 0x32), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(6, 10.5), QPointF(8.5, 13), QPointF(14, 6.5)}));
        } else {
            DessinerFeuille(p, QColor(0xE6, 0xE8, 0xEE));
            // A blue arrow coming down: the sheet is on the site.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x28, 0x5A, 0xC8));
            p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(12, 8), QPointF(12, 11), QPointF(14.5, 11),
                                     QPointF(10.5, 15.5), QPointF(6.5, 11), QPointF(9, 11)}));
        }
        icone.addPixmap(image);
    }
    return icone;
}

} // namespace

ModeleTitres::ModeleTitres(QObject *parent)
    : QAbstractListModel(parent), m_surSite(IconeSurSite()), m_fiche(IconeFiche())
{
}

QIcon ModeleTitres::IconeSurSite()
{
    static const QIcon icone = Icone(false);
    return icone;
}

QIcon ModeleTitres::IconeFiche()
{
    static const QIcon icone = Icone(true);
    return icone;
}

int ModeleTitres::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_titres.size()); }

QVariant ModeleTitres::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valide(index.row()) || index.column() != 0)
        return {};
    const TitreService &t = m_titres[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return t.titre;
    case Qt::DecorationRole: return t.fiche ? m_fiche : m_surSite;
    case Qt::AccessibleDescriptionRole:
        return t.fiche ? QStringLiteral("Fiche téléchargée") : QStringLiteral("Fiche à télécharger");
    default: return {};
    }
}

Qt::ItemFlags ModeleTitres::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ModeleTitres::remplir(ListeTitres liste)
{
    // Taken as they are: a long list costs the window nothing more than the reset.
    beginResetModel();
    m_titres = std::move(liste.titres);
    m_lignes = std::move(liste.lignes);
    endResetModel();
}

ListeTitres ModeleTitres::vider()
{
    ListeTitres ancienne;
    beginResetModel();
    ancienne.titres = std::exchange(m_titres, {});
    ancienne.lignes = std::exchange(m_lignes, {});
    endResetModel();
    return ancienne;
}

int ModeleTitres::ligne(const QString &titre) const { return m_lignes.value(CleTitre(titre), -1); }

int ModeleTitres::ajouter(const QString &titre)
{
    if (const int existante = ligne(titre); existante >= 0)
        return existante;
    const int nouvelle = int(m_titres.size());
    beginInsertRows(QModelIndex(), nouvelle, nouvelle);
    m_titres.append({titre, false});
    m_lignes.insert(CleTitre(titre), nouvelle);
    endInsertRows();
    return nouvelle;
}

QString ModeleTitres::titre(int ligne) const { return valide(ligne) ? m_titres[ligne].titre : QString(); }

bool ModeleTitres::fiche(int ligne) const { return valide(ligne) && m_titres[ligne].fiche; }

void ModeleTitres::definirFiche(int ligne, bool fiche)
{
    if (!valide(ligne) || m_titres[ligne].fiche == fiche)
        return;
    m_titres[ligne].fiche = fiche;
    const QModelIndex i = index(ligne);
    emit dataChanged(i, i, {Qt::DecorationRole, Qt::AccessibleDescriptionRole});
}
