// The hand-kept part of the names table: what each backdrop, event picture
// and shared character picture shows, read from the scenes that use it.
//
// A backdrop is named after the kind of place it shows, never after an
// area: most backdrops serve several places (the town streets stand for
// five areas' towns, the trees for the knights' journeys, two domains and
// the festival's play), and a card that named one area would put every other
// scene in the wrong place. A castle room the stroll menu names keeps that
// name only while every scene that shows it is set there: the infirmary is
// also the knights' homes and an inn's room, so its card is a plain room;
// the dungeon is also a cellar and the top of a tower, so its card is a
// room of stone walls; the social hall is also the hall of light, a throne
// hall and the town's cheering crowds, so its card is a splendid place; the
// storehouse is also the archive where knight 25 reads the chronicle (its
// inner corner also a cellar's lumber room, a hiding place and the stroll's
// junk corner), so its card is a room lined with shelves, which all of them
// show (books in the archive, junk in the others).
// Variants of one picture keep its name with the time or mood in brackets:
// （夕暮れ）, （夜）, （おぼろげ） for the faded copies that dreams and songs
// share, （靄） where a faded copy also serves the present, and （回想） only
// where every use is a memory.
// Event pictures are named after the moment they show.
#pragma once

namespace PlaceNames
{

struct Named
{
    const char16_t* code;
    const char16_t* name;
};

// clang-format off
// Backdrops and event pictures under tav/spr/bac/. Columns: code, name.
constexpr Named kPlaces[] = {
    // The title picture.
    { u"title",    u"王女の試練" },
    // The castle: the stroll menu's rooms and the rooms around them.
    { u"ha000000", u"華やかな場所" },
    { u"ha001000", u"光の間" },
    { u"ha002000", u"妖しげな場所" },
    { u"ha020000", u"城門" },
    { u"ha020100", u"城門（夕暮れ）" },
    { u"ha021000", u"城門（夜）" },
    { u"ha022000", u"城門（おぼろげ）" },
    { u"ha070000", u"玉座の間" },
    { u"ha071000", u"玉座の間（夜）" },
    { u"ha072000", u"暗い玉座の間" },
    { u"ha080000", u"執務室" },
    { u"ha081000", u"執務室（夜）" },
    { u"ha082000", u"書き物机" },
    { u"ha090000", u"中庭" },
    { u"ha091000", u"中庭（夜）" },
    { u"ha092000", u"裏庭" },
    { u"ha150000", u"城の廊下" },
    { u"ha151000", u"城の廊下（夜）" },
    { u"ha152000", u"薄暗い廊下" },
    { u"ha160000", u"王女の部屋" },
    { u"ha161000", u"王女の部屋（夜）" },
    { u"ha162000", u"王女の部屋（薄暗がり）" },
    { u"ha190000", u"石壁の部屋" },
    { u"ha190100", u"地下の通路" },
    { u"ha191000", u"石壁の部屋（夜）" },
    { u"ha192000", u"塔の中（回想）" },
    { u"ha192100", u"地下の広間" },
    { u"ha250000", u"庭園" },
    { u"ha251000", u"庭園の奥" },
    { u"ha252000", u"庭園（おぼろげ）" },
    { u"ha260000", u"練兵場" },
    { u"ha261000", u"練兵場（夕暮れ）" },
    { u"ha262000", u"練兵場（おぼろげ）" },
    { u"ha270000", u"秘密の部屋" },
    { u"ha272000", u"古城の一室" },
    { u"ha280000", u"テラス" },
    { u"ha281000", u"テラス（夕暮れ）" },
    { u"ha282000", u"いにしえの戦場" },
    { u"ha290000", u"棚の並ぶ部屋" },
    { u"ha291000", u"棚の並ぶ部屋の奥" },
    { u"ha292000", u"宝物庫" },
    { u"ha300000", u"騎士の詰所" },
    { u"ha301000", u"騎士の詰所（夜）" },
    { u"ha310000", u"質素な部屋" },
    { u"ha311000", u"質素な部屋（夜）" },
    { u"ha320000", u"厩舎" },
    { u"ha330000", u"厨房" },
    { u"ha331000", u"厨房" },
    { u"ha340000", u"聖域" },
    { u"ha341100", u"聖域（夜）" },
    { u"ha342000", u"聖域（おぼろげ）" },
    // Towns, roads and the open country.
    { u"ha010000", u"古城を望む街道" },
    { u"ha011000", u"古城を望む街道（夜）" },
    { u"ha012000", u"古城を望む街道（回想）" },
    { u"ha030000", u"町の通り" },
    { u"ha031000", u"町の通り（夜）" },
    { u"ha032000", u"古びた石畳" },
    { u"ha040000", u"木立" },
    { u"ha040100", u"森の領地" },
    { u"ha041000", u"木立（夜）" },
    { u"ha042000", u"薄暗い森" },
    { u"ha050000", u"決闘場" },
    { u"ha051000", u"決闘場（夜）" },
    { u"ha060000", u"野の決闘場" },
    { u"ha062000", u"野の決闘場（おぼろげ）" },
    { u"ha120000", u"大通り" },
    { u"ha121000", u"大通り（夜）" },
    { u"ha122000", u"大通り（おぼろげ）" },
    { u"ha130000", u"町の広場" },
    { u"ha132000", u"古城の広間" },
    { u"ha170000", u"深い森" },
    { u"ha171000", u"深い森（夕暮れ）" },
    { u"ha172000", u"深い森（靄）" },
    { u"ha180000", u"大樹のある村" },
    { u"ha181000", u"高台の眺め" },
    { u"ha182000", u"荒れ野（おぼろげ）" },
    { u"ha220000", u"村" },
    { u"ha221000", u"いにしえの野" },
    { u"ha230000", u"山あいの古城" },
    { u"ha231000", u"山あいの古城（夜）" },
    { u"ha232000", u"古い戦場（回想）" },
    { u"ha240000", u"博覧会の会場" },
    { u"ha300200", u"酒場" },
    { u"ha301200", u"酒場（夕暮れ）" },
    { u"ha302200", u"食卓（おぼろげ）" },
    { u"ha350000", u"空" },
    { u"ha351000", u"星空" },
    { u"ha351100", u"闇夜の空" },
    // Houses: the lords' halls, the 協会's house, the tea room.
    { u"ha100000", u"館の一室" },
    { u"ha101000", u"館の一室（夜）" },
    { u"ha102000", u"館の書斎" },
    { u"ha110000", u"館の応接間" },
    { u"ha111000", u"館の応接間（夜）" },
    { u"ha112000", u"薄暗い館の一室" },
    { u"ha140000", u"聖堂" },
    { u"ha141000", u"協会の館" },
    { u"ha200000", u"工房" },
    { u"ha201000", u"工房（夜）" },
    { u"ha202000", u"古城の通路" },
    { u"ha210000", u"茶会の間" },
    { u"ha211000", u"茶会の間（夜）" },
    { u"ha212000", u"古城の大広間" },
    // Plain backdrops and the effects laid over a scene.
    { u"hb000000", u"無地の背景" },
    { u"hb000001", u"赤い閃光" },
    { u"hb000002", u"青い閃光" },
    { u"hb000003", u"白い閃光" },
    { u"hb000100", u"暗闇" },
    { u"hb000101", u"闇の閃光" },
    { u"hb000102", u"闇の閃光" },
    { u"hb000103", u"黒い靄" },
    { u"hb000200", u"赤い闇" },
    { u"hb000201", u"死の影" },
    { u"hb000202", u"炎の閃光" },
    { u"hb000203", u"黒い靄" },
    { u"hb000301", u"光の閃き" },
    { u"hb000302", u"淡い光" },
    { u"hb000303", u"退魔の光" },
    { u"hb000401", u"剣の光" },
    { u"hb000402", u"剣の光" },
    { u"hb000403", u"剣の光" },
    { u"hb010000", u"語りの背景" },
    { u"hb020001", u"斬撃" },
    { u"hb020002", u"斬撃" },
    { u"hb020003", u"斬撃" },
    { u"hb020004", u"斬撃" },
    { u"hb030001", u"打撃" },
    { u"hb030002", u"打撃" },
    { u"hb030003", u"打撃" },
    { u"hb030004", u"打撃" },
    { u"hb040001", u"剣戟" },
    { u"hb040002", u"剣戟" },
    { u"hb040003", u"剣戟" },
    { u"hb040004", u"剣戟" },
    { u"hb050001", u"斬撃" },
    { u"hb050002", u"斬撃" },
    { u"hb050003", u"斬撃" },
    { u"hb050004", u"斬撃" },
    { u"hb060002", u"斬撃" },
    { u"hb060003", u"斬撃" },
    { u"hb060004", u"斬撃" },
    { u"hb070003", u"剣戟" },
    { u"hb080001", u"打撃" },
    { u"hb080002", u"打撃" },
    { u"hb080003", u"打撃" },
    { u"hb080004", u"打撃" },
    { u"hb090003", u"斬撃" },
    // The labyrinth, floor by floor.
    { u"hc000000", u"迷宮 地下一階" },
    { u"hc000200", u"迷宮 地下二階" },
    { u"hc000100", u"迷宮 地下三階" },
    { u"hc000500", u"迷宮 地下四階" },
    { u"hc000600", u"迷宮 地下五階" },
    { u"hc000800", u"迷宮 地下六階" },
    { u"hc000300", u"迷宮 地下七階" },
    { u"hc000700", u"迷宮 地下八階" },
    { u"hc000900", u"迷宮 地下九階" },
    // The battle cut-ins.
    { u"hd000021", u"戦場" },
    { u"hd000041", u"戦場" },
    // Event pictures.
    { u"ia000000", u"ユーグとの再会" },
    { u"ia010000", u"王女の血を受けるシモン" },
    { u"ia020000", u"王女を抱き上げるマルセル" },
    { u"ia030000", u"王女の肖像画" },
    { u"ia040000", u"騎士王の剣" },
    { u"ia050000", u"燃える屋敷" },
    { u"ia060000", u"仮面の女王" },
    { u"ia070000", u"国を治める女王" },
    { u"ia080000", u"新しい王の誕生" },
    { u"ia090000", u"摂政と女王" },
    { u"ia100000", u"女王と侍女" },
    { u"ia110000", u"仮面の貴族との踊り" },
    { u"ia120000", u"黒貴族の口づけ" },
    { u"ia130000", u"女王とバルタザール" },
    { u"ia140000", u"ヴィクトルの亡霊" },
    { u"ia150000", u"会議の席" },
    { u"ia160000", u"用意された部屋" },
    { u"ia160100", u"囚われの王女" },
    { u"ia170000", u"フェルナンの最期" },
    { u"ia180000", u"旅の話" },
    { u"ia190000", u"剣を交える二人" },
    { u"ia200000", u"暴れ馬" },
    { u"ia210000", u"妹の手紙" },
    { u"ia220000", u"墓前のオスカー" },
    { u"ia230000", u"ミシェルの手紙" },
    { u"ia240000", u"手合わせ" },
    { u"ia250000", u"剣を拒む諸侯" },
    { u"ia260000", u"古い本" },
    { u"ia270000", u"町の屋根" },
    { u"ia280000", u"国境を駆ける二人" },
    { u"ia290000", u"ピエールの胴上げ" },
    { u"ia300000", u"父の笛" },
    { u"ia310000", u"大地の種" },
    { u"ia320000", u"厨房の二人" },
    { u"ia330000", u"レオンの昔語り" },
    { u"ia340000", u"女王を守るブノワ" },
    { u"ia350000", u"コランの家" },
    { u"ia350100", u"コランの家の食卓" },
    { u"ia360000", u"鴉を連れた男" },
    { u"ia360100", u"木立の中" },
    { u"ia370000", u"呪いの解ける時" },
    { u"ia370100", u"光の間の輝き" },
    { u"ia380000", u"出陣" },
    { u"ia390000", u"鏡の中の王女" },
    { u"ia400000", u"ただ一人の王" },
    { u"ia410000", u"北の森" },
    { u"ia420000", u"光る剣" },
    { u"ia430000", u"倒れるジュリアン" },
    { u"ia430100", u"石畳に倒れるジュリアン" },
    { u"ia440000", u"宰相と魔女" },
    { u"ia450000", u"風よけの摂政" },
    { u"ia450100", u"祭りの道案内" },
    { u"ia460000", u"殴り合い" },
    { u"ia470000", u"牡牛の背のマルセル" },
    { u"ia480000", u"疲れた若い領主" },
    { u"ia490000", u"王子を探す男" },
    { u"ia500000", u"初めて剣を握った日" },
    { u"ia510000", u"マティアスの着任" },
    { u"ia520000", u"稽古の後" },
    { u"ia530000", u"思い悩むユーグ" },
    { u"ia540000", u"騎士王の剣を手に" },
    { u"ia550000", u"マティアスと鴉" },
    { u"ia560000", u"傷ついた右手" },
    { u"ia570000", u"シモンの牙" },
    { u"ia580000", u"ユーグの誓い" },
    { u"ia590000", u"古城の塔" },
    { u"ia590100", u"恐れられる王" },
    { u"ib000000", u"騎士王の伝説" },
    { u"ib010000", u"戦火の町" },
    { u"ib029999", u"剣誓の儀" },
    { u"ib030000", u"決闘の起こり" },
    { u"ib040000", u"終幕" },
    // The government screens the regent explains in the rules' tutorial.
    { u"mt_map_0",            u"政務の画面：戦略の地図" },
    { u"mt_toushi_0",         u"政務の画面：投資" },
    { u"mt_toushi_waku",      u"政務の画面：投資の水準" },
    { u"mt_toushi_kettei",    u"政務の画面：投資の決定" },
    { u"mt_toushi_eiga",      u"政務の画面：投資（華美）" },
    { u"mt_toushi_syakai",    u"政務の画面：投資（社会）" },
    { u"mt_toushi_keizai",    u"政務の画面：投資（経済）" },
    { u"mt_toushi_kyoukai",   u"政務の画面：投資（協会）" },
    { u"mt_toushi_jyouhou",   u"政務の画面：投資（情報）" },
    { u"mt_zeiritu_0",        u"政務の画面：税率" },
    { u"mt_zeiritu_keibi",    u"政務の画面：税率（軽い）" },
    { u"mt_zeiritu_tujyo",    u"政務の画面：税率（普通）" },
    { u"mt_zeiritu_jyuka",    u"政務の画面：税率（重い）" },
    { u"mt_zeiritu_kettei",   u"政務の画面：税率の決定" },
    { u"mt_koudou_0",         u"政務の画面：行動" },
    { u"mt_koudou_0_taiki",   u"政務の画面：行動（待機）" },
    { u"mt_koudou_kettei",    u"政務の画面：行動の決定" },
    { u"mt_koudou_ryousyu",   u"政務の画面：領主の行動" },
    { u"mt_koudou_r_taiki",   u"政務の画面：領主の行動（待機）" },
    { u"mt_koudou_r_tokkun",  u"政務の画面：領主の行動（特訓）" },
    { u"mt_koudou_r_okuri",   u"政務の画面：領主の行動（贈り物）" },
    { u"mt_koudou_r_ansatu",  u"政務の画面：領主の行動（暗殺）" },
    { u"mt_koudou_r_teikyo",  u"政務の画面：領主の行動（資金提供）" },
    { u"mt_koudou_r_yousei",  u"政務の画面：領主の行動（援助要請）" },
    { u"mt_koudou_r_keiyaku", u"政務の画面：領主の行動（契約）" },
    { u"mt_koudou_r_syoukan", u"政務の画面：領主の行動（召喚）" },
    { u"mt_koudou_kishi",     u"政務の画面：騎士の行動" },
    // The rules talk shows the knights' action pages one ahead of their
    // file names (move is explained over k_taiki, standby over k_tokkun, ...,
    // suppression over mt_tuika), and shows them nowhere else: each card
    // names the action explained while it is shown.
    { u"mt_koudou_k_taiki",   u"政務の画面：騎士の行動（移動）" },
    { u"mt_koudou_k_tokkun",  u"政務の画面：騎士の行動（待機）" },
    { u"mt_koudou_k_tyousen", u"政務の画面：騎士の行動（特訓）" },
    { u"mt_koudou_k_kaiwa",   u"政務の画面：騎士の行動（挑戦）" },
    { u"mt_koudou_k_kousaku", u"政務の画面：騎士の行動（会話）" },
    { u"mt_koudou_k_tansaku", u"政務の画面：騎士の行動（工作）" },
    { u"mt_koudou_k_tinatu",  u"政務の画面：騎士の行動（探索）" },
    { u"mt_tuika",            u"政務の画面：騎士の行動（鎮圧）" },
    { u"mt_haiti_0",          u"政務の画面：配置" },
    { u"mt_haiti_tokusyu",    u"政務の画面：配置の方針" },
    { u"mt_haiti_tokusyu_j",  u"政務の画面：配置（騎士を選ぶ）" },
    { u"mt_haiti_tokusyu_m",  u"政務の画面：配置（行き先を選ぶ）" },
};

// The castle stroll's list pictures (tav/spr/fun/wlk/), one beside each
// room of the list: the room the row offers, as the row names it.
// Columns: file name, name.
constexpr Named kListPictures[] = {
    { u"wlk00", u"社交場" },
    { u"wlk01", u"城門" },
    { u"wlk02", u"玉座の間" },
    { u"wlk03", u"中庭" },
    { u"wlk04", u"地下牢" },
    { u"wlk05", u"庭園" },
    { u"wlk06", u"練兵場" },
    { u"wlk07", u"テラス" },
    { u"wlk08", u"倉庫" },
    { u"wlk09", u"騎士の詰所" },
    { u"wlk10", u"医務室" },
    { u"wlk11", u"厩舎" },
    { u"wlk12", u"厨房" },
    { u"wlk13", u"精霊の間" },
    { u"wlk14", u"秘密の部屋" },
    { u"wlk15", u"侍女の相性占い" },
    { u"wlk16", u"執務室" },
};

// Character pictures several people wear (townsfolk, guards, servants),
// either by their cast rows or because a scene lends the picture to a person
// who has none of their own (the agitator of a riot speaks under the rough
// man's face): the card names what the picture shows, since the person
// speaking is on the name plate beside it and the picture alone cannot tell
// which of them it is. The card is a kind of person that fits every plate
// the picture is shown under (tests/script/data/picture_cards.txt lists
// them): the young guard and the old one wear the same face, so it is a
// guard's, not an old guard's. Columns: class code, name.
constexpr Named kSharedPictures[] = {
    { u"ce01", u"文面" }, // letters and a leaflet read aloud

    { u"ce03", u"中年の男" },
    { u"ce04", u"若い兵士" },
    // The castle's gatekeepers and guards, and the capital's townsfolk at
    // its gate and in its streets (the news of the crowning, the monster
    // raid): every page that shows them is in the capital.
    { u"ce05", u"王都の男" }, // gatekeepers and guards, and townsmen
    { u"ce06", u"王都の者" }, // gatekeepers young and old, guards, and townsmen
    { u"ce07", u"婦人" }, // court ladies, a landlady, a young noblewoman
    { u"ce08", u"若い女" }, // court ladies, a chambermaid, a town girl, a noblewoman
    { u"ce09", u"白馬" },
    { u"ce10", u"黒馬" },
    { u"ce11", u"栗毛の馬" },
    { u"ce12", u"騎士" },
    { u"ce13", u"騎士" },
    { u"ce15", u"庭師" },
    { u"ce16", u"詰所の世話役" },
    { u"ce17", u"料理長" },
    { u"ce18", u"見習いの料理人" },
    { u"ce19", u"古い槍" },
    { u"ce20", u"厩舎長" },
    { u"ce22", u"幼い子" }, // a little girl, and knight 33's boy
    { u"ce24", u"幼い娘" },
    { u"ce26", u"従者の少年" },
    { u"ce27", u"仕立て屋" },
    { u"ce34", u"館の者" },
    { u"ce35", u"小さな生き物" },
    { u"ce36", u"土地の者" }, // a townsman, shepherds, a shepherd boy, villagers
    { u"ce37", u"男" }, // a drunk, shepherds young and old, a villager
    { u"ce14", u"礼装の男" }, // the herald, and a knight at the oath ceremony in the prologue
    { u"ce39", u"仮面の者" },
    { u"ce40", u"霊" }, // the ghost of the secret room, the royal house's evil spirit (his living self: kSinglePictures)
    { u"ce41", u"男" },
    { u"ce42", u"男" }, // the werewolf, and a townsman who tells knight 34 of the rumour
    { u"ce43", u"給仕" },
    { u"ce44", u"店の主人" },
    { u"ce45", u"兵士" },
    { u"ce46", u"謎めいた男" }, // the bard, a voice, the mad king's sorcerer
    { u"ce47", u"役者" }, // the festival play's young hero and an actress
    { u"ce48", u"年配の役者" },
    { u"ce49", u"若い役者" },
    { u"ce50", u"吸血鬼" },
    { u"ce51", u"歌い手" },
    { u"ce53", u"ならず者" },
    { u"ce55", u"行商人" }, // the peddler and the travelling merchant: both carry their wares from town to town
    { u"ce58", u"女" },
    { u"ce59", u"熊" },
    { u"ce60", u"司教の素顔" },
    { u"ce61", u"猫" },
    { u"ce62", u"鴉" },
    { u"ce63", u"武装した男" },
    { u"ce64", u"荒くれ者" },
    { u"ce67", u"馬" },
    { u"ce70", u"薔薇" },
    { u"ce71", u"品物" },
    { u"ce74", u"役人" },
    { u"cf00", u"山賊" },
    { u"cf01", u"蛮族" },
    { u"cf02", u"魔獣" },
    { u"cf04", u"牡牛" },
    { u"cf08", u"人影" }, // the last holy knight's statue, and the festival's conjurer
    { u"cf11", u"骸骨" },
};

// Single character pictures whose card is not their class's: a pose shown
// under a plate the class's card does not fit. The ghost's class card is
// 霊; himself alive in his tale (plate 聖騎士, a mask of the ghost) wears the
// class's second picture, whose card must not tell what the mask keeps
// back. Columns: picture code (class code and four digits), name.
constexpr Named kSinglePictures[] = {
    { u"ce400002", u"騎士" }, // the ghost alive, in the tale he tells knight 25
};
// Character pictures one person wears under several name plates (a title,
// a guise everyone on the page sees through). Columns: class code, name.
constexpr Named kOnePersonPictures[] = {
    { u"ca00", u"リュシエンヌ" },
    { u"cd11", u"オスカー" },
    { u"ce28", u"エリーズ" },
};
// Character pictures one person wears under a plate that hides who they are
// (a mask, a disguise, a name not given yet): the card cannot name them, or
// it would tell the player what the page keeps back, so it says what kind of
// person the picture shows, which fits the masked pages and the unmasked
// ones alike. Columns: class code, name.
constexpr Named kHiddenPersonPictures[] = {
    { u"ca05", u"貴族の男" }, // ラウル: 仮面の紳士, 仮面の男, 辺境の貴族
    { u"cb03", u"豪快な男" }, // ガストン: 北風仮面
    { u"cd08", u"旅の男" }, // ギヨーム: 謎の男, before he gives a name
    { u"ce21", u"女" }, // ミレイユ: 黒衣の女, 給仕娘
    { u"ce32", u"妖艶な女" }, // ヴィオラ: 蝶の女, before she unmasks
    { u"ce31", u"大柄な剣士" }, // グロム: フードの男, before he shows himself
    { u"ce33", u"荒々しい男" }, // ガルム, and knight 28's killer in black, whom no line names
    { u"ce56", u"鎧の女" }, // the black noble's old friend: ？？ before she is named
};
// Character pictures the scenes show that no listed cast row wears: the
// props (cast/Props.h: things, statues, and the lords' and the
// bishop's swords at the ceremony), and the extras and monsters whose rows
// speak under another row's plate and so stay out of the cast's lists.
// Columns: class code, name.
constexpr Named kUnspokenPictures[] = {
    { u"ce54", u"ならず者" },
    { u"ce65", u"鉄亜鈴" },
    { u"ce66", u"きのこ" },
    { u"ce72", u"卵" },
    { u"ce73", u"薬" },
    { u"ce75", u"笛" },
    { u"cf07", u"石像" },
    { u"cf09", u"石像" },
    { u"cf10", u"迷宮の番人" },
    { u"cg09", u"ルネ" },
    { u"cg10", u"マルグリット" },
    { u"cg11", u"フェルナン" },
    { u"cg12", u"ピエール" },
    { u"cg13", u"セレスタン" },
};
// clang-format on

} // namespace PlaceNames
