/*
 * Builds a fixed list of common words by splitting one long text at its white space. Each call
 * makes a new vector, in the order of the text and without removing repeats.
 */
#include "Platform/Speech/Decoys.h"

#include <iterator>
#include <sstream>

namespace Brindle {

std::vector<std::string> DecoyWords() {
    // The compiler joins these pieces into one string, so each piece but the last must end with a
    // space. Without it, "bird" and "call" would become the single word "birdcall". An apostrophe
    // does not split, so "it's" stays whole.
    std::istringstream words(
        "a the uh um hmm oh ah i it's is yes no okay what why where who how this that there here please mommy daddy "
        "me you we he she they my do go so see say know now more may saw too up on in out off all and "
        "back bad bag ball big book boy bring but buy beach bird "
        "call came can car cold come could keep kid cut clean cry "
        "day did dark down dream done each eat end egg ice "
        "face fall far feel find food fun fresh full "
        "game get girl give good got green grow "
        "had hand head help high home hot hurt "
        "job jump just chair child choose much "
        "land late leave let light like long look loud love "
        "made man mean miss move mouth name need next nice night not noise "
        "page park pay pick play point push put "
        "rain read red right road rock room run "
        "same sat school sing sit sleep small soon sound stop street such ship shop show "
        "take talk tell thing think three time top town tree turn "
        "use voice walk want warm way well went wish word year young zoo "
        "about after again always answer baby before begin better body button city color country "
        "early easy enjoy even ever father finish follow funny garden going happy heavy kitchen "
        "later letter little maybe middle money morning music never nothing only open other over "
        "paper party people picture pretty ready really river sister sorry story summer "
        "table teacher under very water window woman yellow "
        "animal another beautiful computer different everything holiday important "
        "remember together tomato umbrella understand vacation");
    // The empty braces make a default iterator, which marks the end of the stream, so the vector
    // takes words until none are left.
    return {std::istream_iterator<std::string>(words), {}};
}

} // namespace Brindle
