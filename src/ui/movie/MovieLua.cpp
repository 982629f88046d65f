/*
 * Binds ControlShader to Lua as a kind of Behaviour, with both texture methods and the template
 * material; m is not exposed.
 */
#include "ui/movie/MovieLua.h"

#include "brevin/core/binder/Class.h"
#include "ui/movie/ControlShader.h"

void RegisterMovieLua(brevin::State& s) {
    brevin::Class<ControlShader, engine::Behaviour>(s, "", "ControlShader")
        .Method("ChangeTex", &ControlShader::ChangeTex)
        .Method("ChangeTexByLoad", &ControlShader::ChangeTexByLoad)
        .Property("mat", &ControlShader::mat);
}
