// The least that a program with a window must do, to hold the game's launch and memory against.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "ReferenceScene.h"

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Reference::width, Reference::height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "brova_reference: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    Reference::CreateScene();
    while (!SDL_QuitRequested()) {
        Reference::DrawScene();
        SDL_GL_SwapWindow(window);
        SDL_Delay(16);
    }
    SDL_Quit();
}
