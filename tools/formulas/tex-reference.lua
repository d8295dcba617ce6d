-- Walks each formula LuaLaTeX set (tex-reference.tex) and writes where its glyphs and rules
-- went, in ems of the formula's type size, x to the right and y down from the left end of its
-- baseline, as a C++ header for formula_layout_test.
local reference = {}

local em                   -- the formula's type size in scaled points
local formulas = {}        -- {name, tex} in the order of the list
local results = {}         -- per formula: glyphs and rules
local variantsOf = {}      -- per font id: private character -> {base, variant}

local GLYPH, HLIST, VLIST, RULE, KERN, GLUE, MATH =
    node.id("glyph"), node.id("hlist"), node.id("vlist"), node.id("rule"), node.id("kern"),
    node.id("glue"), node.id("math")

function reference.read(path)
    for line in io.lines(path) do
        local name, tex = line:match("^([^\t]+)\t(.*)$")
        if name then formulas[#formulas + 1] = {name = name, tex = tex} end
    end
    for i, formula in ipairs(formulas) do
        tex.print("\\referenceformula{" .. i .. "}{" .. formula.tex .. "}")
    end
end

-- A size variant is one of the font's private characters: it is named by the character it
-- enlarges and how many steps up the chain of larger sizes it stands, as the MATH table lists
-- them (the character itself first).
local function variants(fontId)
    if variantsOf[fontId] then return variantsOf[fontId] end
    local map = {}
    local characters = font.getfont(fontId).characters
    for code, character in pairs(characters) do
        if code < 0xF0000 then
            local step, next = 0, character.next
            while next and characters[next] do
                step = step + 1
                map[next] = map[next] or {code, step}
                next = characters[next].next
            end
        end
    end
    variantsOf[fontId] = map
    return map
end

local function level(fontId)
    local size = font.getfont(fontId).size
    local ratio = size / em
    if ratio > 0.85 then return 0 elseif ratio > 0.6 then return 1 else return 2 end
end

local function walk(list, parent, x, y, out)
    if list.id == HLIST then
        for n in node.traverse(list.head) do
            if n.id == GLYPH then
                local base, step = n.char, 0
                local variant = variants(n.font)[n.char]
                if variant then base, step = variant[1], variant[2] end
                out.glyphs[#out.glyphs + 1] = {base, step, level(n.font), x + n.xoffset, y - n.yoffset}
                x = x + n.width
            elseif n.id == HLIST or n.id == VLIST then
                walk(n, list, x, y + n.shift, out)
                x = x + n.width
            elseif n.id == RULE then
                local h = n.height == -1073741824 and list.height or n.height
                local d = n.depth == -1073741824 and list.depth or n.depth
                out.rules[#out.rules + 1] = {x, y - h, n.width, h + d}
                x = x + n.width
            elseif n.id == KERN then
                x = x + n.kern
            elseif n.id == GLUE then
                x = x + node.effective_glue(n, list)
            elseif n.id == MATH then
                x = x + (n.surround or n.width or 0)
            end
        end
    else
        y = y - list.height
        for n in node.traverse(list.head) do
            if n.id == HLIST or n.id == VLIST then
                y = y + n.height
                walk(n, list, x + n.shift, y, out)
                y = y + n.depth
            elseif n.id == RULE then
                local w = n.width == -1073741824 and list.width or n.width
                out.rules[#out.rules + 1] = {x, y, w, n.height + n.depth}
                y = y + n.height + n.depth
            elseif n.id == KERN then
                y = y + n.kern
            elseif n.id == GLUE then
                y = y + node.effective_glue(n, list)
            end
        end
    end
end

function reference.walk(i)
    em = tex.sp("10pt")
    local box = tex.box[0]
    local out = {glyphs = {}, rules = {}, width = box.width}
    walk(box, nil, 0, 0, out)
    results[i] = out
end

local function ems(value) return string.format("%.4f", value / em) end

local function quoted(text)
    return '"' .. text:gsub("\\", "\\\\"):gsub('"', '\\"') .. '"'
end

function reference.write(path)
    local file = io.open(path, "w")
    file:write([[
#pragma once

// Where LuaLaTeX (unicode-math, Latin Modern Math, \displaystyle) sets the glyphs and rules
// of each formula the data holds, in ems of the formula's type size, x to the right and y down
// from the left end of its baseline. Written by tools/formulas/tex-reference.sh; not to be
// edited by hand.
#include <vector>

namespace drill::test {

struct TTexGlyph {
    char32_t CodePoint;  // the character, or the one a size variant enlarges
    int Variant;         // 0 the character itself, n its n-th larger size
    int Level;           // 0 the formula's size, 1 script, 2 scriptscript
    double X, Y;         // its origin on its baseline
};

struct TTexRule {
    double X, Y, Width, Height;  // Y its top
};

struct TTexFormula {
    const char* Name;
    const char* Tex;
    double Width;  // of TeX's box
    std::vector<TTexGlyph> Glyphs;
    std::vector<TTexRule> Rules;
};

inline const std::vector<TTexFormula>& TexReference() {
    static const std::vector<TTexFormula> formulas{
]])
    for i, formula in ipairs(formulas) do
        local out = results[i]
        file:write("        {" .. quoted(formula.name) .. ",\n         R\"(" .. formula.tex .. ")\",\n")
        file:write("         " .. ems(out.width) .. ",\n         {")
        for k, g in ipairs(out.glyphs) do
            if k > 1 then file:write(",\n          ") end
            file:write(string.format("{U'\\U%08X', %d, %d, %s, %s}", g[1], g[2], g[3], ems(g[4]), ems(g[5])))
        end
        file:write("},\n         {")
        for k, r in ipairs(out.rules) do
            if k > 1 then file:write(",\n          ") end
            file:write(string.format("{%s, %s, %s, %s}", ems(r[1]), ems(r[2]), ems(r[3]), ems(r[4])))
        end
        file:write("}},\n")
    end
    file:write([[
    };
    return formulas;
}

}  // namespace drill::test
]])
    file:close()
end

return reference
