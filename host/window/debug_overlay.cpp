/*
 * Runs a Dear ImGui panel that lists the game's debug options, with frame figures and a time scale
 * above them. The first `Toggle` starts ImGui, which then lives until the destructor, so an open
 * panel implies a started one and the other methods rely on that. Events reach ImGui through
 * `Handle`, and `Draw` rebuilds the panel each frame, calling the options' callbacks as it goes.
 * `Draw` also records the panel's height, from which `Covers` answers until the next frame.
 */
#include "host/window/debug_overlay.h"

#include <GLES3/gl3.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/device/debug_panel.h"
#include "platform/engine.h"
#include "platform/time/clock.h"

namespace host {

using namespace platform;

namespace {

constexpr float kFontSize = 18;
constexpr float kSpacingScale = 1.8f;  ///< Room for a finger.
constexpr float kFieldWidth = 200;
/// Leaves the corner that closes it free.
constexpr float kGreatestHeightShare = 0.75f;
constexpr float kGreatestTimeScale = 4;

void Show(const std::string& name, const DebugOption::ReadOnlyText& text) {
    ImGui::TextWrapped("%s: %s", name.c_str(), text.get().c_str());
}

void Show(const std::string& name, const DebugOption::Integer& integer) {
    int value = integer.get();
    ImGui::SetNextItemWidth(kFieldWidth);
    // True only in a frame that changes the number, so `set` does not run on every frame.
    if (ImGui::InputInt(name.c_str(), &value)) integer.set(value);
}

void Show(const std::string& name, const DebugOption::Action& action) {
    if (ImGui::Button(name.c_str())) action.run();
}

/// Sets the wanted scale: whatever holds the game still holds it still all the same.
void ShowTimeScale() {
    float scale = WantedTimeScale();
    ImGui::SetNextItemWidth(kFieldWidth);
    if (ImGui::SliderFloat("Time scale", &scale, 0, kGreatestTimeScale, "%.2f")) SetWantedTimeScale(scale);
    for (const std::string& holder : Engine::Get<Clock>().Holders()) {
        ImGui::SameLine();
        ImGui::TextUnformatted(("held: " + holder).c_str());
    }
}

void ShowOptions() {
    // A copy, since an action may change the list.
    const std::vector<DebugOption> options = Engine::Get<DebugPanel>().options;
    // Options of one category need not be neighbours. Each category is drawn at its first option,
    // and later ones are skipped: for A, B, A, the first step shows options 0 and 2, the second
    // shows 1, and the third finds A at 0 and moves on.
    for (auto first = options.begin(); first != options.end(); ++first) {
        const std::string& category = first->category;
        if (std::ranges::find(options, category, &DebugOption::category) != first) continue;
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (auto option = first; option != options.end(); ++option) {
            if (option->category != category) continue;
            // ImGui tells widgets apart by label, so the index keeps two options of the same name
            // from acting as one.
            ImGui::PushID(static_cast<int>(option - options.begin()));
            std::visit([&](const auto& control) { Show(option->name, control); }, option->control);
            ImGui::PopID();
        }
    }
}

}  // namespace

DebugOverlay::~DebugOverlay() {
    if (!isStarted) return;
    // The backends go first, since their shutdown still needs the ImGui context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugOverlay::Start() {
    isStarted = true;
    ImGui::CreateContext();
    // Keeps ImGui from writing its settings file.
    ImGui::GetIO().IniFilename = nullptr;
    ImFontConfig font;
    font.SizePixels = kFontSize;
    ImGui::GetIO().Fonts->AddFontDefault(&font);
    ImGui::GetStyle().ScaleAllSizes(kSpacingScale);
    // Needs the window's GL context to be current already.
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

void DebugOverlay::Toggle() {
    if (!isStarted) Start();
    isOpen = !isOpen;
}

void DebugOverlay::Handle(const SDL_Event& event) {
    // A key that comes up after the panel has closed must not stay down in it.
    if (isOpen || (isStarted && event.type == SDL_KEYUP)) ImGui_ImplSDL2_ProcessEvent(&event);
}

bool DebugOverlay::Covers(Vec2 point) const {
    // Only the height matters, as the panel is as wide as the window. A panel 450 high in a window
    // of 900 covers every y up to 0.5.
    return isOpen && point.y <= heightShare;
}

bool DebugOverlay::IsBeingTypedIn() const {
    // Testing `isOpen` first keeps `GetIO` from being called before there is a context.
    return isOpen && ImGui::GetIO().WantTextInput;
}

void DebugOverlay::Draw(FrameStats stats) {
    if (!isOpen) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const Vec2 size = window.Size();
    ImGui::SetNextWindowPos({0, 0});
    // Equal least and greatest widths pin the panel to the window's width, while its height
    // follows its content up to the limit: 720 in a window 960 high.
    ImGui::SetNextWindowSizeConstraints({size.x, 0}, {size.x, size.y * kGreatestHeightShare});
    // The close button clears `isOpen`, yet this frame is still finished, so that `Begin` and
    // `End` stay paired.
    ImGui::Begin("Debug", &isOpen,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
    ImGui::TextWrapped("%.0f fps, %d draw calls, %d triangles, the world at %d x %d", ImGui::GetIO().Framerate,
                       stats.drawCalls, stats.triangles, stats.worldWidth, stats.worldHeight);
    ShowTimeScale();
    ShowOptions();
    heightShare = ImGui::GetWindowHeight() / size.y;
    ImGui::End();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The packaged backend is built for desktop OpenGL, and asks for state that an ES context lacks.
    glGetError();
}

}  // namespace host
