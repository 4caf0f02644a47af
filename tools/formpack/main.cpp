// formpack BLOCK OUT
//
// Writes the calculator window's form description (the resource TCALCFORM):
// the window, its components and their property values, with the packed
// skin BLOCK (format A, as skinpack writes it) as the stored skin's raw-data
// property "CompressedData". Runs on the build host.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/data/FormData.h"

namespace {

using numbrook::TFormObject;
using numbrook::TFormValue;

// Builds an empty component with only its class and instance name set; the caller adds properties
// and children.
TFormObject Object(const char* cls, const char* name) {
  TFormObject o;
  o.ClassName = cls;
  o.Name = name;
  return o;
}

// Thin wrappers over the TFormValue factories, so each property below stays on one line.
TFormValue Int(std::int64_t v) { return TFormValue::Int(v); }
TFormValue Id(const char* s) { return TFormValue::Ident(s); }
TFormValue Str(const char* s) { return TFormValue::String(s); }
TFormValue Bool(bool b) { return TFormValue::Bool(b); }
TFormValue Set(std::vector<std::string> s) { return TFormValue::SetOf(std::move(s)); }

// Adds the five font properties under the given prefix: "Font" yields Font.Charset, Font.Color,
// Font.Height, Font.Name and Font.Style. The name is passed as a ready value because some faces
// here are wide strings and others plain strings.
void Font(TFormObject& o, const std::string& prefix, const char* charset, const char* colour, int height,
          TFormValue name, std::vector<std::string> style) {
  o.Add(prefix + ".Charset", Id(charset))
      .Add(prefix + ".Color", Id(colour))
      .Add(prefix + ".Height", Int(height))
      .Add(prefix + ".Name", std::move(name))
      .Add(prefix + ".Style", Set(std::move(style)));
}

// Builds the whole tree. The form's own properties come first, then its non-visual components,
// then the two skin objects and the frame, and last the panel holding the memo. The packed block
// is moved into the stored skin unchanged.
TFormObject CalcForm(std::vector<std::uint8_t> block) {
  TFormObject form = Object("TCalcForm", "CalcForm");
  // 222 and 177 are the position the window keeps when no stored position is read, as the window
  // test with ill-typed settings expects.
  form.Add("Left", Int(222)).Add("Top", Int(177));
  form.Add("BorderIcons", Set({}));
  // brand word + "text calculator" + one space; the version is appended at creation
  form.Add("Caption", TFormValue::WideString(u"\u67DA\u77F3\u6587\u672C\u8BA1\u7B97\u5668 "));
  form.Add("ClientHeight", Int(400)).Add("ClientWidth", Int(567));
  form.Add("Color", Id("clBtnFace"));
  Font(form, "Font", "GB2312_CHARSET", "clWindowText", -12, TFormValue::WideString(u"\u5B8B\u4F53"), {});
  form.Add("AutoScroll", Bool(false));
  // Event properties hold the handler names as identifiers.
  form.Add("OnClose", Id("FormClose")).Add("OnCreate", Id("FormCreate")).Add("OnShow", Id("FormShow"));
  form.Add("PixelsPerInch", Int(96));
  form.Add("Visible", Bool(true));

  TFormObject fontDialog = Object("TFontDialog", "FontDialog1");
  Font(fontDialog, "Font", "DEFAULT_CHARSET", "clWindowText", -11, Str("MS Sans Serif"), {});
  form.Children.push_back(std::move(fontDialog));
  form.Children.push_back(Object("TColorDialog", "ColorDialog1"));

  TFormObject timer = Object("TTimer", "Timer1");
  timer.Add("Interval", Int(2000)).Add("OnTimer", Id("Timer1Timer"));
  form.Children.push_back(std::move(timer));

  // skSkinData1's CompressedStoredSkin property below refers to this object by the name
  // "Mosphere", so renaming it means changing both.
  TFormObject stored = Object("TskCompressedStoredSkin", "Mosphere");
  stored.Add("FileName", Str("skin.ini"));
  stored.Add("CompressedData", TFormValue::Binary(std::move(block)));
  form.Children.push_back(std::move(stored));

  TFormObject data = Object("TskSkinData", "skSkinData1");
  data.Add("SkinnableForm", Bool(true))
      .Add("EnableSkinEffects", Bool(true))
      .Add("CompressedStoredSkin", Id("Mosphere"))
      .Add("SkinIndex", Int(0));
  form.Children.push_back(std::move(data));

  // The frame's options live in code (CalcSkin_win.cpp), the one place the
  // program takes them from; the object only names the component here.
  TFormObject frame = Object("TskSkinForm", "skSkinForm1");
  // Links the frame to the skin data object by its name, in the same way the skin data links to
  // the stored skin.
  frame.Add("SkinData", Id("skSkinData1"));
  form.Children.push_back(std::move(frame));

  TFormObject panel = Object("TPanel", "Panel1");
  // The panel and the memo both align to the client area and match ClientWidth and ClientHeight,
  // 567 by 400.
  panel.Add("Left", Int(0)).Add("Top", Int(0)).Add("Width", Int(567)).Add("Height", Int(400));
  panel.Add("Align", Id("alClient")).Add("BevelOuter", Id("bvNone"));
  panel.Add("Caption", Str("")).Add("Color", Id("clBlack")).Add("TabOrder", Int(0));

  TFormObject memo = Object("TMemo", "Memo1");
  memo.Add("Left", Int(0)).Add("Top", Int(0)).Add("Width", Int(567)).Add("Height", Int(400));
  memo.Add("Align", Id("alClient"))
      .Add("BevelInner", Id("bvNone"))
      .Add("BevelOuter", Id("bvNone"))
      .Add("BorderStyle", Id("bsNone"))
      .Add("Color", Id("clBlack"))
      .Add("Ctl3D", Bool(false));
  // A height of -16 is what the window's pad font keeps when the stored FontSize cannot be read,
  // as the window test checks.
  Font(memo, "Font", "ANSI_CHARSET", "clWhite", -16, Str("Courier New"), {});
  memo.Add("ParentFont", Bool(false))
      .Add("ScrollBars", Id("ssVertical"))
      .Add("TabOrder", Int(0))
      .Add("OnKeyDown", Id("Memo1KeyDown"))
      .Add("OnKeyPress", Id("Memo1KeyPress"))
      .Add("OnKeyUp", Id("Memo1KeyUp"))
      .Add("OnMouseMove", Id("Memo1MouseMove"));
  panel.Children.push_back(std::move(memo));
  form.Children.push_back(std::move(panel));
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit 2 is for a wrong argument count; any read, check, build or write failure below exits 1.
  if (argc != 3) {
    std::cerr << "usage: formpack BLOCK OUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "formpack: cannot open " << argv[1] << "\n";
    return 1;
  }
  std::vector<std::uint8_t> block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (block.size() < 2 || block[0] != 0x78) {
    // a packed skin always starts with a zlib header; anything else is a
    // build mistake that would only show as a bare frame at run time
    std::cerr << "formpack: " << argv[1] << " is not a packed skin block\n";
    return 1;
  }
  try {
    // Any std::exception thrown while the tree is built or serialised is caught below, and its
    // message is printed.
    std::vector<std::uint8_t> form = numbrook::WriteFormData(CalcForm(std::move(block)));
    // Writes a sibling ".tmp" file first and renames it over OUT only after a successful write, so
    // a failed write leaves OUT as it was.
    std::string tmp = std::string(argv[2]) + ".tmp";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(form.data()), static_cast<std::streamsize>(form.size()));
      if (!out) {
        std::cerr << "formpack: cannot write " << tmp << "\n";
        return 1;
      }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
      std::cerr << "formpack: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "formpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
