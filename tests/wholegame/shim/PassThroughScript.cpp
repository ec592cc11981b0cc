// A pass-through scenario library for the whole-trial test. The engine loads
// it by the configured path like the real one; it loads the real scenario
// library, forwards the version check and the creation to it, and notes the
// objects the engine handed over so the test can read the game's state.
// Nothing else is changed: the script object the engine gets is the real one.
// It also forwards the scenario library's answer to which scenes played.
#include "interfaces/Export.h"
#include "tests/wholegame/GameObjects.h"

#include <cstdio>
#include <dlfcn.h>

namespace
{

using VerifyFunction = int (*)(int);
using CreateFunction = GTav::IGTavScript* (*)(GTav::IGTavData*, GTav::IGTavDrama*, GTav::IGTavFun*);

WholeGame::GameObjects objects;
void* real = nullptr;

void* Real()
{
    if (!real)
    {
        real = ::dlopen(TAV_REAL_SCRIPT, RTLD_NOW | RTLD_LOCAL);
        if (!real)
            std::fprintf(stderr, "pass-through script: %s\n", ::dlerror());
    }
    return real;
}

__attribute__((destructor)) void OnUnload()
{
    if (real)
        ::dlclose(real);
    real = nullptr;
    objects = {};
}

} // namespace

TAV_EXPORT int TavVerify(int version)
{
    void* library = Real();
    auto verify = library ? reinterpret_cast<VerifyFunction>(::dlsym(library, "TavVerify")) : nullptr;
    return verify ? verify(version) : 0;
}

TAV_EXPORT GTav::IGTavScript* TavCreateScript(GTav::IGTavData* data, GTav::IGTavDrama* drama, GTav::IGTavFun* fun)
{
    void* library = Real();
    auto create = library ? reinterpret_cast<CreateFunction>(::dlsym(library, "TavCreateScript")) : nullptr;
    if (!create)
        return nullptr;
    GTav::IGTavScript* script = create(data, drama, fun);
    objects.data = data;
    objects.drama = drama;
    objects.fun = fun;
    objects.script = script;
    ++objects.created;
    return script;
}

TAV_EXPORT int WholeGameScenes(WholeGame::EachScene each, void* context)
{
    void* library = Real();
    auto scenes = library ? reinterpret_cast<WholeGame::ScenesFunction>(::dlsym(library, "WholeGameScenes")) : nullptr;
    return scenes ? scenes(each, context) : 0;
}

TAV_EXPORT WholeGame::GameObjects* WholeGameObjects()
{
    return &objects;
}
