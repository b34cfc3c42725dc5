#include "journal/core/FichierData.h"

#include "journal/core/TexteUtf8.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

using namespace FichierData;

namespace {
bool EstSuite(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) == 0x80; }

// Length of the text without a last character that lacks some of its bytes.
int SansCaractereCoupe(const char* octets, int taille)
{
    int debut = taille - 1;
    while (debut >= 0 && taille - debut < 4 && EstSuite(octets[debut]))
        --debut;
    if (debut < 0)
        return taille;
    const auto tete = static_cast<unsigned char>(octets[debut]);
    const int attendu = tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
    return (tete >= 0xC0 && tete < 0xF8 && taille - debut < attendu) ? debut : taille;
}
} // namespace

namespace {
// 4000 empty records, shared by every image until it is written to. They lie among
// the program's zero-initialised data, which the system maps only when read: an
// image replaced before it is read (a journal read at start) costs nothing, where
// 1,376,000 zeros written at start cost some milliseconds.
char ZerosFichier[TailleFichier];
} // namespace

ImageFichier::ImageFichier() : m_octets(QByteArray::fromRawData(ZerosFichier, TailleFichier)) {}

void ImageFichier::vider()
{
    const auto longueurs = [](int r, int champ) { return r * TailleEnregistrement + PositionChamp(champ); };
    // An image that holds no text already is left as it is, and shared; the zeros
    // every image starts from are not even read.
    if (m_octets.constData() == ZerosFichier)
        return;
    bool vide = true;
    for (int r = 0; r < TableauMesures::NbLignes && vide; ++r)
        for (int champ = 0; champ < NbChamps && vide; ++champ)
            vide = m_octets.at(longueurs(r, champ)) == 0;
    if (vide)
        return;
    char* octets = m_octets.data();
    for (int r = 0; r < TableauMesures::NbLignes; ++r)
        for (int champ = 0; champ < NbChamps; ++champ)
            octets[longueurs(r, champ)] = 0;
}

void FichierData::EcrireEnregistrement(const TableauMesures::Ligne& ligne, char* enregistrement)
{
    for (int champ = 0; champ < NbChamps; ++champ) {
        char* longueur = enregistrement + PositionChamp(champ);
        const int taille = TailleChamp(champ);
        const int n = EcrireUtf8(ligne[static_cast<size_t>(champ)], longueur + 1, taille);
        *longueur = static_cast<char>(n);
        std::memset(longueur + 1 + n, 0, static_cast<size_t>(taille - n));
    }
}

namespace {
// The stored bytes of one field: its length limited to the field, without a last
// character that lacks some of its bytes.
struct Champ {
    const char* octets;
    int taille;
};

Champ LireChamp(const char* enregistrement, int champ)
{
    const char* longueur = enregistrement + PositionChamp(champ);
    const int taille = std::min<int>(static_cast<unsigned char>(*longueur), TailleChamp(champ));
    return {longueur + 1, taille > 0 ? SansCaractereCoupe(longueur + 1, taille) : 0};
}
} // namespace

int FichierData::LireEnregistrement(const char* enregistrement, TableauMesures::Ligne& ligne, const char* precedent,
                                    const TableauMesures::Ligne* lignePrecedente)
{
    int malCodes = 0;
    for (int champ = 0; champ < NbChamps; ++champ) {
        const Champ c = LireChamp(enregistrement, champ);
        QString& cellule = ligne[static_cast<size_t>(champ)];
        if (c.taille == 0) {
            cellule.clear();
            continue;
        }
        // A field often holds the same bytes as in the record above (the products,
        // the date): its text is then shared rather than decoded again, which saves
        // time at every start and memory for as long as the table holds it. A text
        // with a replacement character is decoded again so that it is counted.
        if (precedent && lignePrecedente) {
            const Champ p = LireChamp(precedent, champ);
            const QString& texte = (*lignePrecedente)[static_cast<size_t>(champ)];
            if (p.taille == c.taille && std::memcmp(p.octets, c.octets, static_cast<size_t>(c.taille)) == 0 &&
                !texte.contains(QChar::ReplacementCharacter)) {
                cellule = texte;
                continue;
            }
        }
        bool malCode = false;
        cellule = DecoderUtf8(c.octets, c.taille, malCode);
        malCodes += malCode ? 1 : 0;
    }
    return malCodes;
}

int FichierData::TailleTexte(const char* enregistrement, int champ) { return LireChamp(enregistrement, champ).taille; }

namespace {
// ASCII, eight bytes at a time.
bool Ascii(const char* octets, int taille)
{
    std::uint64_t hauts = 0;
    int i = 0;
    for (; i + 8 <= taille; i += 8) {
        std::uint64_t mot;
        std::memcpy(&mot, octets + i, sizeof mot);
        hauts |= mot;
    }
    for (; i < taille; ++i)
        hauts |= static_cast<unsigned char>(octets[i]);
    return (hauts & 0x8080808080808080ULL) == 0;
}

// 1 when LireEnregistrement finds the field not UTF-8.
int MalCode(const char* enregistrement, int champ)
{
    const Champ c = LireChamp(enregistrement, champ);
    // Well-formed UTF-8 is never counted; anything else is decoded as it would be.
    if (Ascii(c.octets, c.taille) || EstUtf8(c.octets, c.taille))
        return 0;
    bool malCode = false;
    (void)DecoderUtf8(c.octets, c.taille, malCode);
    return malCode ? 1 : 0;
}

int MalCodes(const char* enregistrement, int premier, int dernier)
{
    int malCodes = 0;
    for (int champ = premier; champ <= dernier; ++champ)
        malCodes += MalCode(enregistrement, champ);
    return malCodes;
}
} // namespace

int FichierData::CompterMalCodes(const char* enregistrements, int nombre)
{
    // The date, time and values are most often ASCII; the products most often the
    // bytes of the record above.
    constexpr int DebutProduits = PositionChamp(5);
    int malCodes = 0;
    int produitsPrecedents = 0;
    for (int r = 0; r < nombre; ++r) {
        const char* enregistrement = enregistrements + static_cast<qsizetype>(r) * TailleEnregistrement;
        if (!Ascii(enregistrement, DebutProduits))
            malCodes += MalCodes(enregistrement, 0, 4);
        if (r == 0 || std::memcmp(enregistrement + DebutProduits, enregistrement - TailleEnregistrement + DebutProduits,
                                  TailleEnregistrement - DebutProduits) != 0)
            produitsPrecedents = Ascii(enregistrement + DebutProduits, TailleEnregistrement - DebutProduits)
                                     ? 0
                                     : MalCodes(enregistrement, 5, NbChamps - 1);
        malCodes += produitsPrecedents;
    }
    return malCodes;
}

void ImageFichier::copierLignes(const std::vector<TableauMesures::Ligne>& lignes)
{
    static const TableauMesures::Ligne vide;
    // Every byte is written: bytes shared with others are not copied first.
    if (!m_octets.isDetached())
        m_octets = QByteArray(TailleFichier, Qt::Uninitialized);
    char* octets = m_octets.data();
    for (int r = 0; r < TableauMesures::NbLignes; ++r)
        EcrireEnregistrement(r < static_cast<int>(lignes.size()) ? lignes[static_cast<size_t>(r)] : vide,
                             octets + r * TailleEnregistrement);
}

std::vector<TableauMesures::Ligne> ImageFichier::lignes(int* textesMalCodes) const
{
    std::vector<TableauMesures::Ligne> resultat(TableauMesures::NbLignes);
    int malCodes = 0;
    for (int r = 0; r < TableauMesures::NbLignes; ++r) {
        const char* enregistrement = m_octets.constData() + r * TailleEnregistrement;
        auto& ligne = resultat[static_cast<size_t>(r)];
        if (r == 0)
            malCodes += LireEnregistrement(enregistrement, ligne);
        else
            malCodes += LireEnregistrement(enregistrement, ligne, enregistrement - TailleEnregistrement,
                                           &resultat[static_cast<size_t>(r - 1)]);
    }
    if (textesMalCodes)
        *textesMalCodes = malCodes;
    return resultat;
}

bool ImageFichier::charger(QIODevice& source)
{
    QByteArray lus;
    if (!LireTout(source, lus, TailleFichier) || lus.size() != TailleFichier)
        return false;
    m_octets = std::move(lus);
    return true;
}

LectureData LireFichierData(const QString& chemin, const AccesFichiers& acces)
{
    LectureData lecture;
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    if (!fichier)
        return lecture;
    if (!lecture.image.charger(*fichier)) {
        lecture.etat = LectureData::Etat::LectureImpossible;
        return lecture;
    }
    // Bytes beyond the table: zeros lose nothing when the next save leaves them out
    // (empty records); anything else would be lost with them.
    constexpr qint64 LimiteExamen = 64 * 1024 * 1024;
    char bloc[64 * 1024];
    qint64 examines = 0;
    lecture.etat = LectureData::Etat::Reussie;
    for (;;) {
        const qint64 n = fichier->read(bloc, sizeof bloc);
        if (n == 0)
            break;
        if (n < 0) {
            lecture.etat = LectureData::Etat::LectureImpossible;
            break;
        }
        if ((examines += n) > LimiteExamen || std::any_of(bloc, bloc + n, [](char c) { return c != 0; })) {
            lecture.etat = LectureData::Etat::TropLong;
            break;
        }
    }
    return lecture;
}
