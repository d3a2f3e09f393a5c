#include "PaysDeLangue.h"

#include "Vb.h"

#include <iterator>

namespace {

struct Nationalite {
    const char16_t *mot;
    const char16_t *pays;
};

// Searched in this order; the first equal word wins.
constexpr Nationalite kNationalites[] = {
    {u"Afrique du sud", u"Afrique du sud"},
    {u"Allemand", u"Allemagne"},
    {u"Anglais", u"Angleterre"},
    {u"Argentin", u"Argentine"},
    {u"Néerlandais", u"Hollande"},
    {u"Autrichien", u"Autriche"},
    {u"Belge", u"Belgique"},
    {u"Slovaque", u"Bosnie"},
    {u"Canadien", u"Canada"},
    {u"Mandarin", u"Chine"},
    {u"Chyprien", u"Chypre"},
    {u"Colombien", u"Colombie"},
    {u"Coréen", u"Corée"},
    {u"Coréen du sud", u"Corée du sud"},
    {u"Cubain", u"Cuba"},
    {u"Danois", u"Danemark"},
    {u"Egyptien", u"Egypte"},
    {u"Espagnol", u"Espagne"},
    {u"Américain", u"Etats Unis"},
    {u"Français", u"France"},
    {u"Grec", u"Grèce"},
    {u"Haïtien", u"Haïti"},
    {u"Hong -kong", u"Hong -kong"},
    {u"Hongrois", u"Hongrie"},
    {u"Hindou", u"Inde"},
    {u"Persan", u"Iran"},
    {u"Irlandais", u"Irlande"},
    {u"Hébreu", u"Israël"},
    {u"Italien", u"Italie"},
    {u"Japonais", u"Japon"},
    {u"Luxembourgeois", u"Luxembourg"},
    {u"Marocain", u"Maroc"},
    {u"Mexicain", u"Mexique"},
    {u"Norvégien", u"Norvège"},
    {u"Nouvelle -zélande", u"Nouvelle -zélande"},
    {u"Polonais", u"Pologne"},
    {u"Portugais", u"Portugal"},
    {u"Québecois", u"Québec"},
    {u"Roumain", u"Roumanie"},
    {u"Russe", u"Russie"},
    {u"Suédois", u"Suede"},
    {u"Suisse", u"Suisse"},
    {u"Taiwanais", u"Taiwan"},
    {u"Tchèque", u"Tchécoslovaquie"},
    {u"Tunisien", u"Tunisie"},
    {u"Venezuela", u"Venezuela"},
    {u"Vietnamien", u"Viet Nam"},
    {u"Arabe", u"Arabie Saoudite"},
    {u"Bulgare", u"Bulgarie"},
    {u"Cantonais", u"Canton"},
    {u"Finlandais", u"Finlande"},
    {u"Turc", u"Turquie"},
    {u"Tibétain", u"Tibet"},
};

static_assert(std::size(kNationalites) == 53);

} // namespace

QString PaysDeLangue(const QString &mot)
{
    const QString cherche = TrimVb(mot);
    for (const Nationalite &n : kNationalites)
        if (cherche == QStringView(n.mot))
            return QString::fromUtf16(n.pays);
    return {};
}
