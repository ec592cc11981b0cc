// Writes the first inputs of the save, table, picture and text fuzzers:
// saves, index files and chunks through the game's own writers, pictures
// and configuration through the host's, descriptions, tables and an input
// script as the shipped data and the runner write them.
//   make_game_seeds OUT_DIR SOURCE_ROOT

#include "FuzzGame.h"
#include "engine/save/CSave.h"
#include "engine/save/MemoryImage.h"
#include "host/common/Image.h"
#include "host/common/IniFile.h"
#include "platform/FileIo.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as bytes. A path that cannot be opened gives an empty vector, which Save
// below then reports instead of writing an empty seed.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes one seed. Failures are only reported on stderr, and main still returns 0.
void Save(const std::string& path, const Bytes& bytes)
{
    tav::File file;
    // Empty input is refused together with create and write failures, so a missing source file or
    // an empty writer image shows up as a message.
    if (bytes.empty() || !file.CreateWrite(path) || !file.Write(bytes.data(), bytes.size()))
        std::fprintf(stderr, "make_game_seeds: %s not written\n", path.c_str());
}

// A selector byte, then the bytes.
Bytes Chosen(std::uint8_t selector, const Bytes& bytes)
{
    // The selector comes first because the harnesses read their first byte as the choice. For
    // example, Chosen(1, {a, b}) gives {1, a, b}.
    Bytes out { selector };
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// Runs any callable that takes the writer pointer against a fresh memory writer and returns what
// it wrote, so each chunk seed holds only that chunk.
template <class Save> Bytes Written(Save save)
{
    GTav::CMemoryWriter writer;
    save(&writer);
    return writer.Image();
}

// A game with something in every part a save carries.
void FillGame(fuzz::Game& game)
{
    // Turn 7, variables 0 to 7 set to 100 to 107, flags 0 to 3 set to their own index, plus money,
    // an item flag and two pieces, so no part of the save is left at zero.
    game.data->SetState(GTav::kStateNormal);
    game.data->SetTurn(7);
    for (int i = 0; i < 8; ++i)
        game.drama.variables.SetVariable(i, 100 + i);
    for (int i = 0; i < 4; ++i)
        game.drama.variables.SetFlag(i, i);
    game.fun->SetMoney(321);
    game.fun->SetItemFlag(1620, 1);
    game.fun->Pieces()[0].SetFields({ 0, 100, 200, 0, 0, 1620 });
    game.fun->Pieces()[7].SetFields({ 1, -40, 650, 0, 0, 1700 });
}

} // namespace

int main(int argc, char** argv)
{
    // Anything other than exactly OUT_DIR and SOURCE_ROOT exits with 2.
    if (argc != 3)
        return 2;
    const std::string out = argv[1];
    const std::string root = argv[2];
    // Every seed folder is made before anything is written into it.
    for (const char* folder : { "slot_save", "global_save", "save_index", "variable_chunk", "shop_chunks", "tables",
             "descriptions", "png", "ini", "input_script" })
        tav::MakeDirectories(out + "/" + folder);

    fuzz::Game& game = fuzz::TheGame();
    FillGame(game);
    {
        // The braces end the save screen's life before its files are read back from game.folder.
        GTav::CGTavData::CSave screen(*game.data);
        screen.Open(GTav::CGTavData::CSave::kModeSave);
        screen.Save(0); // the slot save and its index
    }
    Save(out + "/slot_save/slot", ReadFile(game.folder + "/slot00.sav"));
    Save(out + "/save_index/index", ReadFile(game.folder + "/" + fuzz::kIndexName));
    // The same index behind selector 1.
    Save(out + "/save_index/pending", Chosen(1, ReadFile(game.folder + "/" + fuzz::kIndexName)));
    game.data->GlobalSave();
    Save(out + "/global_save/global", ReadFile(game.folder + "/" + fuzz::kGlobalName));

    // Selector 0 makes the variable-chunk harness call VariableLoad, and 1 makes it call FlagLoad,
    // because bit 0 picks the loader.
    Save(out + "/variable_chunk/variables", Chosen(0, Written([&](auto* w) { game.drama.variables.VariableSave(w); })));
    Save(out + "/variable_chunk/flags", Chosen(1, Written([&](auto* w) { game.drama.variables.FlagSave(w); })));
    CEVariables other;
    other.Create(3);
    other.SetNames(u"another build", nullptr, 0, nullptr, 0);
    // Selector 2 sets bit 1, so this 3-entry unnamed chunk is loaded into a 12-entry table by
    // VariableLoad.
    Save(out + "/variable_chunk/no-names", Chosen(2, Written([&](auto* w) { other.VariableSave(w); })));
    Save(out + "/shop_chunks/slot", Chosen(0, Written([&](auto* w) { game.fun->GameSave(w); })));
    Save(out + "/shop_chunks/global", Chosen(1, Written([&](auto* w) { game.fun->GlobalSave(w); })));

    Save(out + "/tables/buttons", Chosen(0, ReadFile(root + "/data/tav/btn/opt.btn")));
    const std::u16string catalog = u"\uFEFF#CATALOG\r\nLINE,10\r\nPAGE,2\r\nHINT,hint.tsf\r\nTEXT,\r\n#DATA\r\n"
                                   u"0,最初,img/a.spr,txt/a.txt\r\n0x0B,十一,-,\r\n19,最後\r\n";
    Bytes catalogBytes;
    // Each UTF-16 unit is stored low byte first, so the leading U+FEFF becomes FF FE.
    for (char16_t unit : catalog)
        catalogBytes.insert(
            catalogBytes.end(), { static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8) });
    Save(out + "/tables/catalog", Chosen(1, catalogBytes));
    Save(out + "/descriptions/sprite", Chosen(0, ReadFile(root + "/data/tav/btn/cat_row_13.spr")));
    Save(out + "/descriptions/style", Chosen(1, ReadFile(root + "/data/tav/tsf/log/r1f00.tsf")));

    GHost::Image picture;
    GHost::MakeImage(picture, 6, 4, true, 0x80FF2010);
    GHost::SavePngFile(out + "/png/small.png", picture);
    Save(out + "/png/shipped.png", ReadFile(root + "/data/tav/btn/cat_row_13.png"));

    GHost::IniFile ini;
    // The configuration goes through the host parser and comes back as Serialize writes it, not as
    // the shipped bytes.
    ini.Load(root + "/data/tav.ini");
    const std::string text = ini.Serialize();
    Save(out + "/ini/tav.ini", Bytes(text.begin(), text.end()));
    const std::string input = "# a short run\n10 mouse move 400 300\n+1 mouse click left\n+2 key tap confirm|skip\n"
                              "20 wheel -1\n21 extra 0x10\n22 message 0x10 1 2\n+5 esc\n40 quit\n";
    Save(out + "/input_script/run", Bytes(input.begin(), input.end()));
    return 0;
}
