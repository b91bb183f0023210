#pragma once
// The shaders content can name. Built in:
//   "Unlit/Color"      _Color
//   "Unlit/Texture"    _MainTex, _MainTex_ST, _Color, _Alpha
//   "Unlit/Reveal"     as Unlit/Texture, only where the mesh's u < _Cutoff
//   "Unlit/Window"     _MainTex shown only where _MainTex_ST puts uv in [0, 1]
//   "Lit/Simple"       as Unlit/Texture × vertex colours, lit by _LightDir, _Ambient
//   "Lit/Flat"         the same lit per face (flat facets), sky/ground ambient, back faces culled
//   "Line/VertexColor" _MainTex, _MainTex_ST, _Color × vertex colours
//   "Line/Dashed"      as Line/VertexColor, up to _Percentage repeats
//   "Paint/Display"    _MainTex canvas, _MaskTex, _PaintColor, _Alpha, _Cutoff
//   "Paint/Brush"      _MainTex, _Color; HAS_MASK: _MaskTex at _Canvas_ST
//   "Sprites/Default"  _MainTex, _Color × vertex colours
//   "UI/Image"         _MainTex, _Texture_ST, _Color, _FillAmount, _FillMethod
//   "UI/Text"          _MainTex coverage atlas (red), _Color
// Each shader's file says what it does with its properties.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace engine {

// The shader registered as `name`, or null when there is none (the caller
// reports the file and field that named it).
std::shared_ptr<const Shader> FindShader(const std::string& name);

// Adds `shader`, replacing one of the same name (tools and tests add theirs).
void RegisterShader(Shader shader);

// Every registered name, sorted.
std::vector<std::string> ShaderNames();

}  // namespace engine
