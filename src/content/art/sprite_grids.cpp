#include "content/art/sprite_grids.h"

namespace cd::Art::Grids {

// The grids stay one row per line, as drawn.
// clang-format off

const std::vector<Grid>& All() {
    static const std::vector<Grid> grids = {
        // The brawler: short and broad, headband and big gloves; stands on its feet (pivot
        // at the bottom).
        {"fighter_red",
         {
             "....kkkkkk....",
             "...krrrrrrk...",
             "..krrrrrrrrk..",
             "..kwwwwwwwwk..",
             "..kssksskssk..",
             "..kssksskssk..",
             "..kssssssssk..",
             "...ksRRRRsk...",
             ".kkkrrrrrrkkk.",
             "kyyykrrrrkyyyk",
             "kyyykrwwrkyyyk",
             ".kkkkrrrrkkkk.",
             "....kBBBBk....",
             "...kBBkkBBk...",
             "...kBk..kBk...",
             "..kkkk..kkkk..",
         },
         0.5f, 0.0f},
        // The wizard: tall and thin, pointed hat with a star, long beard.
        {"fighter_blue",
         {
             ".....kk.....",
             "....kbbk....",
             "....kbbk....",
             "...kbbbbk...",
             "...kbybbk...",
             "..kbbbbbbk..",
             "kkkkkkkkkkkk",
             "..kssssssk..",
             "..kskssksk..",
             "..kssssssk..",
             "..kwwwwwwk..",
             "..kbwwwwbk..",
             ".kbbbwwbbbk.",
             "kcbbbbbbbbck",
             "kckbbbbbbkck",
             ".kkbbbbbbkk.",
             "..kbbBBbbk..",
             "..kbbkkbbk..",
             "..kBk..kBk..",
             ".kkkk..kkkk.",
         },
         0.5f, 0.0f},
        {"crate",
         {
             "kkkkkkkkkkkk",
             "kooooooooook",
             "konnnnnnnkok",
             "konnnnnnkNok",
             "konnnnnkNnok",
             "konnnnkNnnok",
             "konnnkNnnnok",
             "konnkNnnnnok",
             "konkNnnnnnok",
             "kokNnnnnnnok",
             "kooooooooook",
             "kkkkkkkkkkkk",
         }},
        {"coin",
         {
             "..kkkk..",
             ".kyyyyk.",
             "kyywyyok",
             "kywyyyok",
             "kyyyyyok",
             "kyyyyook",
             ".kooook.",
             "..kkkk..",
         }},
        {"heart",
         {
             ".kk..kk.",
             "krrkkrrk",
             "krwrrrrk",
             "krrrrrrk",
             ".krrrrRk",
             "..krrRk.",
             "...kRk..",
             "....k...",
         }},
        // An energy bolt: a white-hot core in a pink ring, outlined so it reads against the
        // sky, and never mistaken for a coin.
        {"projectile",
         {
             "..kkkk..",
             ".kppppk.",
             "kppwwppk",
             "kpwwwwpk",
             "kppwwppk",
             ".kppppk.",
             "..kkkk..",
         }},
        // A grassy ledge; borders keep the outline and the grass crisp when sliced.
        {"platform",
         {
             "kkkkkkkkkkkk",
             "kvgvggvggvgk",
             "kgGgggGgggGk",
             "kGnnnnnnnnGk",
             "knNnnnnnNnnk",
             "knnnnNnnnnnk",
             "knnnnnnnnnnk",
             "kkkkkkkkkkkk",
         },
         0.5f, 0.5f, 3, 2, 3, 4},
        // A bar for meters; white so it takes any tint.
        {"bar",
         {
             "kkkkkkkk",
             "kwwwwwwk",
             "kwwwwwwk",
             "kkkkkkkk",
         },
         0.0f, 0.5f, 2, 1, 2, 1},
        {"white", {"ww", "ww"}},
    };
    return grids;
}

// In the order the texts' "<sprite=N>" tags count them: a price reads "10<sprite=1>" (coins),
// save me "<sprite=2>" (for) "<sprite=0>" (a life), an advert gift "<sprite=4> <sprite=2> +20".
const std::vector<Grid>& Icons() {
    static const std::vector<Grid> icons = {
        {"icon_heart", All()[4].rows},
        {"icon_coin", All()[3].rows},
        {"icon_arrow",
         {
             "........",
             "....k...",
             "....kk..",
             "kkkkkwk.",
             "kwwwwwwk",
             "kkkkkwk.",
             "....kk..",
             "....k...",
         }},
        {"icon_gem",
         {
             "........",
             ".kkkkkk.",
             "kcwcccck",
             "kkkkkkkk",
             ".kcccBk.",
             "..kccB..",
             "...kk...",
             "........",
         }},
        {"icon_advert",
         {
             "kkkkkkkk",
             "kddddddk",
             "kdwddddk",
             "kdwwdddk",
             "kdwwwddk",
             "kdwwdddk",
             "kdwddddk",
             "kkkkkkkk",
         }},
        {"icon_lock",
         {
             "..kkkk..",
             ".kk..kk.",
             ".k....k.",
             "kkkkkkkk",
             "kyyyyyok",
             "kyykkyok",
             "kyyyyook",
             "kkkkkkkk",
         }},
        {"icon_check",
         {
             "......kk",
             ".....kgk",
             "kk..kgk.",
             "kgk.kgk.",
             ".kgkgk..",
             ".kggk...",
             "..kk....",
             "........",
         }},
        {"icon_star",
         {
             "...kk...",
             "...ky...",
             "kkkyykkk",
             ".kyyyyk.",
             "..kyyk..",
             ".kykkyk.",
             ".kk..kk.",
             "........",
         }},
    };
    return icons;
}

// clang-format on

}  // namespace cd::Art::Grids
