<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>关于 Vantrelo</source>
        <translation>About Vantrelo</translation>
    </message>
    <message>
        <source>Vantrelo 特斯拉线圈计算器</source>
        <translation>Vantrelo Tesla Coil Calculator</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vantrelo 开发组</source>
        <translation>The Vantrelo developers</translation>
    </message>
    <message>
        <source>许可证：GNU 通用公共许可证第 3 版或更新版本（GPL-3.0-or-later）。本程序不附带任何担保。</source>
        <translation>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). This program comes with no warranty.</translation>
    </message>
    <message>
        <source>讨论和问题反馈</source>
        <translation>Discussion and problem reports</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrelo 特斯拉线圈设计计算器</source>
        <translation>Vantrelo, a design calculator for Tesla coils</translation>
    </message>
    <message>
        <source>界面语言：zh（中文）或 en（English）。只用于这一次运行，不改变菜单“语言 / Language”记住的选择。</source>
        <translation>The language of the windows: zh (Chinese) or en (English). For this run only; the choice kept by the &quot;语言 / Language&quot; menu stays as it is.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>要打开的设计文件（.vantrelo）</source>
        <translation>The design file to open (.vantrelo).</translation>
    </message>
    <message>
        <source>vantrelo：不认识语言“%1”，可用的是 zh 和 en。
</source>
        <translation>vantrelo: unknown language &quot;%1&quot;; the languages are zh and en.
</translation>
    </message>
    <message>
        <source>显示这段帮助。</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>显示版本。</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>--lang &lt;语言&gt;</source>
        <translation>--lang &lt;language&gt;</translation>
    </message>
    <message>
        <source>--report &lt;报告.pdf&gt;</source>
        <translation>--report &lt;report.pdf&gt;</translation>
    </message>
    <message>
        <source>不开窗口，把设计文件的报告写成 PDF，然后退出。文件打不开时说明原因，退出码为 2。</source>
        <translation>Writes the design file&apos;s report as a PDF without opening a window, then ends. A file that cannot be opened is explained, with exit code 2.</translation>
    </message>
    <message>
        <source>用法：vantrelo [选项] [文件]</source>
        <translation>Usage: vantrelo [options] [file]</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>vantrelo：%1
</source>
        <translation>vantrelo: %1
</translation>
    </message>
    <message>
        <source>用 vantrelo --help 查看用法。
</source>
        <translation>See vantrelo --help for how to use it.
</translation>
    </message>
    <message>
        <source>%1 后面缺少值。</source>
        <translation>%1 needs a value after it.</translation>
    </message>
    <message>
        <source>不认识选项“%1”。</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>只能给一个设计文件。</source>
        <translation>Give one design file only.</translation>
    </message>
    <message>
        <source>--report 后面缺少报告的文件名。</source>
        <translation>--report needs the report&apos;s file name after it.</translation>
    </message>
    <message>
        <source>--report 要一个设计文件：vantrelo --report 报告.pdf 设计.vantrelo</source>
        <translation>--report needs a design file: vantrelo --report report.pdf design.vantrelo</translation>
    </message>
    <message>
        <source>vantrelo：无法打开“%1”：
%2
</source>
        <translation>vantrelo: cannot open &quot;%1&quot;:
%2
</translation>
    </message>
    <message>
        <source>vantrelo：报告没有写到“%1”：
%2
</source>
        <translation>vantrelo: the report was not written to &quot;%1&quot;:
%2
</translation>
    </message>
    <message>
        <source>--units &lt;单位&gt;</source>
        <translation>--units &lt;unit&gt;</translation>
    </message>
    <message>
        <source>不认识单位“%1”，可用的是 cm 和 inch。</source>
        <translation>Unknown unit &quot;%1&quot;: the units are cm and inch.</translation>
    </message>
    <message>
        <source>长度单位：cm（厘米）或 inch（英寸）。只用于这一次运行，不改变菜单“单位”记住的选择；打开的设计文件用它自己的单位。</source>
        <translation>The unit of length: cm (centimetres) or inch (inches). For this run only; the choice kept by the Units menu stays as it is, and a design file opened brings its own unit.</translation>
    </message>
</context>
<context>
    <name>CalcFault</name>
    <message>
        <source>除数为零</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>无效运算</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>类型不匹配</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>无效的参数</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>计算错误</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>某个参与除法的数值为零：请检查是否有输入框为空、为 0 或不是数字。</source>
        <translation>A value that is divided by is zero: check for a box that is empty, 0 or not a number.</translation>
    </message>
    <message>
        <source>出现了 0 除以 0 这样的运算：请检查是否有多个输入框为空或为 0。</source>
        <translation>An operation such as 0 divided by 0 came up: check for boxes that are empty or 0.</translation>
    </message>
    <message>
        <source>计算结果太大，超出了可表示的范围：请检查输入的数值是否过大或过小。</source>
        <translation>A result is too large to be represented: check for a value that is far too large or too small.</translation>
    </message>
    <message>
        <source>输入框中的内容不是一个数字：请只填写阿拉伯数字。</source>
        <translation>A box holds something that is not a number: type digits only.</translation>
    </message>
    <message>
        <source>出现了负数开平方等没有实数结果的运算：请检查是否输入了负数。</source>
        <translation>An operation without a real result came up, such as the square root of a negative number: check for a negative value.</translation>
    </message>
</context>
<context>
    <name>CarriedValues</name>
    <message>
        <source>来自“%1”窗口，随它变化。在框里输入就改用你自己的数；清空就重新跟随。</source>
        <translation>From the &quot;%1&quot; window; it follows that window. Type here to use a number of your own; empty the box to follow again.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>字段%1的类型不对：应为%2。</source>
        <translation>The field %1 has the wrong type: it should be %2.</translation>
    </message>
    <message>
        <source>缺少字段%1。</source>
        <translation>The field %1 is missing.</translation>
    </message>
    <message>
        <source>字段%1的文本有 %2 个字符，超过了文本框能容纳的 %3 个。</source>
        <translation>The text of the field %1 has %2 characters, more than the %3 a text box holds.</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>true 或 false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>%1 到 %2 之间的整数</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>0 到 %1 之间的数</source>
        <translation>a number from 0 to %1</translation>
    </message>
    <message>
        <source>这不是 Vantrelo 的设计文件（格式名是“%1”，应为“%2”）。</source>
        <translation>This is not a Vantrelo design file (its format is &quot;%1&quot;, not &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>不小于 1 的整数</source>
        <translation>a whole number of at least 1</translation>
    </message>
    <message>
        <source>这个文件由更新版本的 Vantrelo 保存（格式版本 %1），本程序只能打开格式版本 %2 及以前的文件。请先更新程序。</source>
        <translation>This file was saved by a newer version of Vantrelo (format version %1); this program opens format version %2 and older. Please update the program first.</translation>
    </message>
    <message>
        <source>对象没有结束（缺少“}”或“,”）</source>
        <translation>an object is not closed (a &quot;}&quot; or &quot;,&quot; is missing)</translation>
    </message>
    <message>
        <source>名称后面缺少“:”</source>
        <translation>a &quot;:&quot; is missing after a name</translation>
    </message>
    <message>
        <source>数组没有结束（缺少“]”或“,”）</source>
        <translation>an array is not closed (a &quot;]&quot; or &quot;,&quot; is missing)</translation>
    </message>
    <message>
        <source>两个值之间缺少“,”</source>
        <translation>a &quot;,&quot; is missing between two values</translation>
    </message>
    <message>
        <source>这里的值无法识别</source>
        <translation>the value here cannot be read</translation>
    </message>
    <message>
        <source>数字之后内容就断了</source>
        <translation>the content ends right after a number</translation>
    </message>
    <message>
        <source>数字的写法不对</source>
        <translation>a number is written wrongly</translation>
    </message>
    <message>
        <source>文本里有无效的转义序列</source>
        <translation>a text has an invalid escape sequence</translation>
    </message>
    <message>
        <source>文本不是有效的 UTF-8 编码</source>
        <translation>a text is not valid UTF-8</translation>
    </message>
    <message>
        <source>文本没有结束（缺少“&quot;”）</source>
        <translation>a text is not closed (a &apos;&quot;&apos; is missing)</translation>
    </message>
    <message>
        <source>这里应是一个对象</source>
        <translation>an object should be here</translation>
    </message>
    <message>
        <source>嵌套的层数太多</source>
        <translation>it is nested too deeply</translation>
    </message>
    <message>
        <source>内容太多</source>
        <translation>there is too much content</translation>
    </message>
    <message>
        <source>JSON 结束之后还有多余的内容</source>
        <translation>there is more content after the end of the JSON</translation>
    </message>
    <message>
        <source>格式不对</source>
        <translation>the format is wrong</translation>
    </message>
    <message>
        <source>这不是完整的设计文件：内容在第 %1 个字节（文件末尾，第 %2 行）处就断了，可能没有保存完或只复制了一部分。</source>
        <translation>This is not a whole design file: it breaks off at byte %1 (the end of the file, line %2); perhaps it was not saved to the end or only part of it was copied.</translation>
    </message>
    <message>
        <source>无法读取这个文件：第 %1 行，从第 %2 个字节起的数 %3 超出了能表示的范围。</source>
        <translation>This file cannot be read: on line %1, the number %3 from byte %2 on is beyond the range that can be represented.</translation>
    </message>
    <message>
        <source>这不是设计文件：内容不是有效的 JSON（第 %1 行，第 %2 个字节附近：%3）。</source>
        <translation>This is not a design file: it is not valid JSON (line %1, near byte %2: %3).</translation>
    </message>
    <message>
        <source>文件有 %1 字节，太大了：设计文件只有几 KiB，本程序不打开超过 1 MiB（%2 字节）的文件。</source>
        <translation>The file has %1 bytes, which is too large: a design file is a few KiB, and this program opens no file larger than 1 MiB (%2 bytes).</translation>
    </message>
    <message>
        <source>这不是设计文件：文件是空的。</source>
        <translation>This is not a design file: the file is empty.</translation>
    </message>
    <message>
        <source>这不是设计文件：最外层不是一个 JSON 对象。</source>
        <translation>This is not a design file: its outermost level is not a JSON object.</translation>
    </message>
    <message>
        <source>字段“units”是“%1”：长度单位只能是“cm”或“inch”。</source>
        <translation>The field &quot;units&quot; is &quot;%1&quot;: the unit of length can only be &quot;cm&quot; or &quot;inch&quot;.</translation>
    </message>
</context>
<context>
    <name>DesignSession</name>
    <message>
        <source>Vantrelo 设计 (*.%1);;所有文件 (*)</source>
        <translation>Vantrelo designs (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>……等 %1 项</source>
        <translation>… %1 in all</translation>
    </message>
    <message>
        <source>“%1”已经打开，但它和本版本的程序不完全相符：

</source>
        <translation>&quot;%1&quot; is open, but it does not quite match this version of the program:

</translation>
    </message>
    <message>
        <source>文件里有本版本不认识的内容（可能来自更新的版本），已忽略：</source>
        <translation>The file holds things this version does not know (perhaps from a newer version); they were ignored:</translation>
    </message>
    <message>
        <source>文件里没有以下内容，保持默认：</source>
        <translation>The file lacks these, which keep their defaults:</translation>
    </message>
    <message>
        <source>保存对设计的修改吗？</source>
        <translation>Save the changes to the design?</translation>
    </message>
    <message>
        <source>“%1”有尚未保存的修改。</source>
        <translation>&quot;%1&quot; has changes that are not saved.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法打开设计</source>
        <translation>Cannot Open the Design</translation>
    </message>
    <message>
        <source>无法打开“%1”：
%2</source>
        <translation>Cannot open &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>设计已打开</source>
        <translation>Design Opened</translation>
    </message>
    <message>
        <source>线圈设计</source>
        <translation>coil design</translation>
    </message>
    <message>
        <source>无法保存设计</source>
        <translation>Cannot Save the Design</translation>
    </message>
    <message>
        <source>未命名设计</source>
        <translation>untitled design</translation>
    </message>
    <message>
        <source>无法导出报告</source>
        <translation>Cannot Export the Report</translation>
    </message>
    <message>
        <source>报告没有写到“%1”：
%2</source>
        <translation>The report was not written to &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>设计没有保存到“%1”：
%2

原来的文件（如果有）没有改动，窗口里的内容都还在。</source>
        <translation>The design was not saved to &quot;%1&quot;:
%2

The file that was there (if any) is unchanged, and everything in the windows is still there.</translation>
    </message>
</context>
<context>
    <name>DesignWindows</name>
    <message>
        <source>次级电感</source>
        <translation>secondary inductance</translation>
    </message>
    <message>
        <source>次级顶端电容</source>
        <translation>top-load capacitance</translation>
    </message>
    <message>
        <source>初级线圈电感</source>
        <translation>primary inductance</translation>
    </message>
    <message>
        <source>初级电容</source>
        <translation>primary capacitance</translation>
    </message>
    <message>
        <source>谐振频率</source>
        <translation>resonant frequency</translation>
    </message>
    <message>
        <source>“计算”按钮的文字</source>
        <translation>the text of the &quot;Calculate&quot; button</translation>
    </message>
    <message>
        <source>次级直径</source>
        <translation>secondary diameter</translation>
    </message>
    <message>
        <source>绕的匝数</source>
        <translation>turns wound</translation>
    </message>
    <message>
        <source>绕的高度</source>
        <translation>winding height</translation>
    </message>
    <message>
        <source>自定义漆包线外径</source>
        <translation>custom wire diameter</translation>
    </message>
    <message>
        <source>估计电感量</source>
        <translation>estimated inductance</translation>
    </message>
    <message>
        <source>球体直径</source>
        <translation>sphere diameter</translation>
    </message>
    <message>
        <source>表面积</source>
        <translation>surface area</translation>
    </message>
    <message>
        <source>顶端电容</source>
        <translation>top-load capacitance</translation>
    </message>
    <message>
        <source>螺线管直径</source>
        <translation>solenoid diameter</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>匝间距+线径</source>
        <translation>pitch (gap + wire)</translation>
    </message>
    <message>
        <source>匝间距</source>
        <translation>gap between turns</translation>
    </message>
    <message>
        <source>线径</source>
        <translation>wire diameter</translation>
    </message>
    <message>
        <source>内径</source>
        <translation>inner diameter</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>result</translation>
    </message>
    <message>
        <source>电源电压</source>
        <translation>supply voltage</translation>
    </message>
    <message>
        <source>电源电流</source>
        <translation>supply current</translation>
    </message>
    <message>
        <source>单个电容耐压</source>
        <translation>rating of one capacitor</translation>
    </message>
    <message>
        <source>单个电容容量</source>
        <translation>capacitance of one capacitor</translation>
    </message>
    <message>
        <source>电容组容量</source>
        <translation>bank capacitance</translation>
    </message>
    <message>
        <source>标准耐压</source>
        <translation>standard rating</translation>
    </message>
    <message>
        <source>算出的电容组容量</source>
        <translation>bank capacitance worked out</translation>
    </message>
    <message>
        <source>电容组耐压</source>
        <translation>bank rating</translation>
    </message>
    <message>
        <source>串联个数</source>
        <translation>in series</translation>
    </message>
    <message>
        <source>并联个数</source>
        <translation>in parallel</translation>
    </message>
    <message>
        <source>说明文字</source>
        <translation>instructions</translation>
    </message>
    <message>
        <source>电容串联数量</source>
        <translation>capacitors in series</translation>
    </message>
    <message>
        <source>电容并联数量</source>
        <translation>capacitors in parallel</translation>
    </message>
    <message>
        <source>串联数量</source>
        <translation>in series</translation>
    </message>
    <message>
        <source>并联数量</source>
        <translation>in parallel</translation>
    </message>
    <message>
        <source>所需电容个数</source>
        <translation>capacitors needed</translation>
    </message>
    <message>
        <source>次级绕线高度</source>
        <translation>secondary winding height</translation>
    </message>
    <message>
        <source>次级匝数</source>
        <translation>secondary turns</translation>
    </message>
    <message>
        <source>底端高出初级</source>
        <translation>base above the primary</translation>
    </message>
    <message>
        <source>球直径</source>
        <translation>sphere diameter</translation>
    </message>
    <message>
        <source>环外径</source>
        <translation>toroid outer diameter</translation>
    </message>
    <message>
        <source>管径</source>
        <translation>tube diameter</translation>
    </message>
    <message>
        <source>想要的电容</source>
        <translation>wanted capacitance</translation>
    </message>
    <message>
        <source>螺线管匝数</source>
        <translation>solenoid turns</translation>
    </message>
    <message>
        <source>蚊香式内径</source>
        <translation>flat spiral inner diameter</translation>
    </message>
    <message>
        <source>蚊香式匝数</source>
        <translation>flat spiral turns</translation>
    </message>
    <message>
        <source>抽头在第几匝</source>
        <translation>tap at turn</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>capacitor bank</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>次级计算</source>
        <translation>Secondary coil</translation>
    </message>
    <message>
        <source>漆包线规格</source>
        <translation>wire size</translation>
    </message>
    <message>
        <source>顶端计算</source>
        <translation>Top load</translation>
    </message>
    <message>
        <source>顶端形状</source>
        <translation>top-load shape</translation>
    </message>
    <message>
        <source>初级螺线管式电感线圈</source>
        <translation>Solenoid primary</translation>
    </message>
    <message>
        <source>初级蚊香式电感线圈</source>
        <translation>Flat-spiral primary</translation>
    </message>
    <message>
        <source>初级线圈形式</source>
        <translation>Primary coil kind</translation>
    </message>
    <message>
        <source>电容组（普通）</source>
        <translation>Capacitor bank (simple)</translation>
    </message>
    <message>
        <source>电容类型</source>
        <translation>capacitor type</translation>
    </message>
    <message>
        <source>电容组参数</source>
        <translation>Capacitor bank figures</translation>
    </message>
    <message>
        <source>电容组（高级）</source>
        <translation>Capacitor bank (advanced)</translation>
    </message>
    <message>
        <source>调谐检查</source>
        <translation>Tuning check</translation>
    </message>
    <message>
        <source>顶端电极</source>
        <translation>top load</translation>
    </message>
    <message>
        <source>初级形式</source>
        <translation>primary kind</translation>
    </message>
    <message>
        <source>窗口“%1”</source>
        <translation>window &quot;%1&quot;</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>离地高度</source>
        <translation>height above the floor</translation>
    </message>
    <message>
        <source>中心高出绕线顶</source>
        <translation>centre above the winding&apos;s top</translation>
    </message>
    <message>
        <source>防击环外径</source>
        <translation>strike ring outer diameter</translation>
    </message>
    <message>
        <source>防击环管径</source>
        <translation>strike ring tube diameter</translation>
    </message>
    <message>
        <source>防击环离地高度</source>
        <translation>strike ring height above the floor</translation>
    </message>
    <message>
        <source>预计火花长度</source>
        <translation>expected spark length</translation>
    </message>
    <message>
        <source>运行估算</source>
        <translation>Running estimate</translation>
    </message>
    <message>
        <source>市电频率</source>
        <translation>mains frequency</translation>
    </message>
    <message>
        <source>火花隙</source>
        <translation>spark gap</translation>
    </message>
    <message>
        <source>“%1”窗口的“%2”只有 %3 个选项（编号 %4 到 %5），文件里选的却是 %6。</source>
        <translation>&quot;%2&quot; in the &quot;%1&quot; window has %3 choices (numbered %4 to %5), but the file chooses %6.</translation>
    </message>
    <message>
        <source>锥形第一匝直径</source>
        <translation>Cone first turn diameter</translation>
    </message>
    <message>
        <source>锥形匝数</source>
        <translation>Cone turns</translation>
    </message>
    <message>
        <source>锥形线径</source>
        <translation>Cone wire diameter</translation>
    </message>
    <message>
        <source>锥形匝间距</source>
        <translation>Cone gap between turns</translation>
    </message>
    <message>
        <source>锥形倾角</source>
        <translation>Cone angle</translation>
    </message>
    <message>
        <source>引线总长</source>
        <translation>Lead length</translation>
    </message>
    <message>
        <source>引线导线直径</source>
        <translation>Lead conductor diameter</translation>
    </message>
    <message>
        <source>房间宽</source>
        <translation>Room width</translation>
    </message>
    <message>
        <source>房间长</source>
        <translation>Room length</translation>
    </message>
    <message>
        <source>天花板高</source>
        <translation>Ceiling height</translation>
    </message>
    <message>
        <source>实测频率</source>
        <translation>Measured frequency</translation>
    </message>
    <message>
        <source>实测时带不带顶端</source>
        <translation>Measured bare or loaded</translation>
    </message>
    <message>
        <source>修改顺序</source>
        <translation>Order of changes</translation>
    </message>
    <message>
        <source>在哪里熄灭</source>
        <translation>Quench</translation>
    </message>
    <message>
        <source>初级导体</source>
        <translation>Primary conductor</translation>
    </message>
</context>
<context>
    <name>FaultBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>计算错误</source>
        <translation>Calculation Error</translation>
    </message>
    <message>
        <source>计算出错：%1</source>
        <translation>The calculation failed: %1</translation>
    </message>
    <message>
        <source>%1
改正后可以再算一次，已填写的内容都还在。</source>
        <translation>%1
Mend it and calculate again; everything you typed is still there.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1是一个文件，不是文件夹。</source>
        <translation>%1 is a file, not a folder.</translation>
    </message>
    <message>
        <source>文件夹%1不存在。</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>文件或它所在的文件夹不存在。</source>
        <translation>The file or its folder does not exist.</translation>
    </message>
    <message>
        <source>没有权限。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>这是只读的文件系统，不能写入。</source>
        <translation>The file system is read-only; nothing can be written there.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>超出了磁盘配额。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>文件名或路径太长。</source>
        <translation>The file name or the path is too long.</translation>
    </message>
    <message>
        <source>符号链接的层数太多。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>读写磁盘或设备时出错，磁盘可能有故障。</source>
        <translation>Reading or writing the disk or device failed; the disk may be faulty.</translation>
    </message>
    <message>
        <source>同时打开的文件太多。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>文件正被占用。</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>文件太大。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>设备不存在或不可用。</source>
        <translation>The device does not exist or cannot be used.</translation>
    </message>
    <message>
        <source>读取文件时出错（系统错误号 %1）。</source>
        <translation>Reading the file failed (system error %1).</translation>
    </message>
    <message>
        <source>读取文件时出错。</source>
        <translation>Reading the file failed.</translation>
    </message>
    <message>
        <source>已经有一个同名的文件夹。</source>
        <translation>There is a folder of that name already.</translation>
    </message>
    <message>
        <source>没有在文件夹%1里写入的权限。</source>
        <translation>No permission to write in the folder %1.</translation>
    </message>
    <message>
        <source>文件是只读的，没有改写它的权限。</source>
        <translation>The file is read-only; there is no permission to change it.</translation>
    </message>
    <message>
        <source>写入文件时出错（系统错误号 %1）。</source>
        <translation>Writing the file failed (system error %1).</translation>
    </message>
    <message>
        <source>写入文件时出错。</source>
        <translation>Writing the file failed.</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Simple</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source> 主界面</source>
        <translation>Vantrelo</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>次级线圈电感计算</source>
        <translation>Secondary coil inductance</translation>
    </message>
    <message>
        <source>对地等效电容计算</source>
        <translation>Top-load capacitance</translation>
    </message>
    <message>
        <source>电容组计算</source>
        <translation>Capacitor bank</translation>
    </message>
    <message>
        <source>初级线圈电感计算</source>
        <translation>Primary coil inductance</translation>
    </message>
    <message>
        <source>（必须为阿拉伯数字，否则将出错，如果已经填入4个框中的3个数值，便可点击计算）</source>
        <translation>(Digits only, or the calculation fails. Once 3 of the 4 boxes hold a value, click Calculate.)</translation>
    </message>
    <message>
        <source>初级电容(pf)</source>
        <translation>Cp (pF)</translation>
    </message>
    <message>
        <source>初级线圈电感(uH)</source>
        <translation>Lp (uH)</translation>
    </message>
    <message>
        <source>次级顶端电容(pf)</source>
        <translation>Cs (pF)</translation>
    </message>
    <message>
        <source>次级电感 (uH)</source>
        <translation>Ls (uH)</translation>
    </message>
    <message>
        <source>谐振频率</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>清空所有</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开…(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为…(&amp;A)</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>导出报告…(&amp;E)</source>
        <translation>&amp;Export Report…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>调谐检查…(&amp;T)</source>
        <translation>&amp;Tuning check…</translation>
    </message>
    <message>
        <source>运行估算…(&amp;R)</source>
        <translation>&amp;Running estimate…</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使用说明(&amp;H)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>关于 Vantrelo(&amp;A)</source>
        <translation>&amp;About Vantrelo</translation>
    </message>
    <message>
        <source>计算...</source>
        <translation>Calculate...</translation>
    </message>
    <message>
        <source>次级电感 Ls（µH）。次级线圈窗口按 Wheeler 公式 L = N²R² / (9R + 10H)（英寸）算出，
点“完成”填入；也可以手填。
T1 空着、另三个框都有数时，“计算”按谐振条件求出：Ls = Lp × Cp ÷ Cs（T3 × T4 ÷ T2）。
来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。</source>
        <translation>Secondary inductance Ls (µH). The secondary coil window works it out by Wheeler&apos;s formula
L = N²R² / (9R + 10H) (inches) and puts it here with &quot;Done&quot;; it may also be typed.
With T1 empty and the other three filled, &quot;Calculate&quot; solves the resonance: Ls = Lp × Cp ÷ Cs (T3 × T4 ÷ T2).
Source: primary and secondary ring at one frequency, Lp × Cp = Ls × Cs.</translation>
    </message>
    <message>
        <source>次级顶端电容 Cs（pF）。顶端计算窗口按孤立金属球 C = 5 × D × 1.01 ÷ 9 算出；
调谐检查的“填入主界面”填的是次级在原位的等效电容；也可以手填。
T2 空着、另三个框都有数时，“计算”按谐振条件求出：Cs = Lp × Cp ÷ Ls（T3 × T4 ÷ T1）。
来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。
适用：Cs 应是次级在原位的等效电容（自身电容加上顶端电极装上后实际增加的部分），
而不是孤立的顶端电容；请用调谐检查（Ctrl+T）核对。</source>
        <translation>Top-load capacitance Cs (pF). The top-load window works it out as an isolated metal sphere,
C = 5 × D × 1.01 ÷ 9; the tuning check&apos;s &quot;Fill main window&quot; puts the secondary&apos;s equivalent
capacitance in place here; it may also be typed. With T2 empty and the other three filled, &quot;Calculate&quot; solves the resonance: Cs = Lp × Cp ÷ Ls (T3 × T4 ÷ T1).
Source: primary and secondary ring at one frequency, Lp × Cp = Ls × Cs.
Valid: Cs should be the secondary&apos;s equivalent capacitance in place (its self-capacitance plus what
the top load really adds on the coil), not the isolated top load; check it with the tuning check (Ctrl+T).</translation>
    </message>
    <message>
        <source>初级线圈电感 Lp（µH）。初级窗口按 Wheeler 公式算出：
螺线管 L = N²R² / (9R + 10H)，蚊香式 L = N²R² / (30R − 11Di)（英寸）；也可以手填。
T3 空着、另三个框都有数时，“计算”按谐振条件求出：Lp = Ls × Cs ÷ Cp（T1 × T2 ÷ T4）。
来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。</source>
        <translation>Primary inductance Lp (µH). The primary windows work it out by Wheeler&apos;s formulas:
solenoid L = N²R² / (9R + 10H), flat spiral L = N²R² / (30R − 11Di) (inches); it may also be typed.
With T3 empty and the other three filled, &quot;Calculate&quot; solves the resonance: Lp = Ls × Cs ÷ Cp (T1 × T2 ÷ T4).
Source: primary and secondary ring at one frequency, Lp × Cp = Ls × Cs.</translation>
    </message>
    <message>
        <source>初级电容 Cp（pF）。电容组窗口按 单个电容容量 × 并联串数 ÷ 串联个数 算出；也可以手填。
T4 空着、另三个框都有数时，“计算”按谐振条件求出：Cp = Ls × Cs ÷ Lp（T1 × T2 ÷ T3）。
来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。</source>
        <translation>Primary capacitance Cp (pF). The bank windows work it out as one capacitor × strings in parallel ÷ capacitors in series;
it may also be typed. With T4 empty and the other three filled, &quot;Calculate&quot; solves the resonance: Cp = Ls × Cs ÷ Lp (T1 × T2 ÷ T3).
Source: primary and secondary ring at one frequency, Lp × Cp = Ls × Cs.</translation>
    </message>
    <message>
        <source>谐振频率 f(kHz) = 1 ÷ (6.28 × √(T3 × T4)) × 1000000，T3 为 Lp（µH），T4 为 Cp（pF）。
2π 取 6.28，比用精确的 2π 算出的频率高约 0.05 %。
来源：LC 回路的谐振频率 f = 1 / (2π √(LC))（W. Thomson，1853）。
适用：只用初级这一对：T1、T2 不参与，也不检查 Lp × Cp 是否等于 Ls × Cs。
次级在原位实际的频率见调谐检查（Ctrl+T）。</source>
        <translation>Resonant frequency f (kHz) = 1 ÷ (6.28 × √(T3 × T4)) × 1000000, T3 being Lp (µH) and T4 Cp (pF).
2π is taken as 6.28, which reads about 0.05 % higher than the exact 2π.
Source: the resonant frequency of an LC circuit, f = 1 / (2π √(LC)) (W. Thomson, 1853).
Valid: it uses the primary pair only: T1 and T2 take no part, and Lp × Cp = Ls × Cs is not checked.
Where the secondary really rings in place: see the tuning check (Ctrl+T).</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>欢迎使用Vantrelo</source>
        <translation>Welcome to Vantrelo</translation>
    </message>
    <message>
        <source>感谢所有参与测试的爱好者</source>
        <translation>Thanks to all the hobbyists who tested it</translation>
    </message>
    <message>
        <source>设计：Vantrelo 开发组</source>
        <translation>Design: the Vantrelo team</translation>
    </message>
    <message>
        <source>↑有问题反馈到这里</source>
        <translation>↑ Report problems here</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>蚊香式</source>
        <translation>Flat spiral</translation>
    </message>
    <message>
        <source>螺线管</source>
        <translation>Solenoid</translation>
    </message>
</context>
<context>
    <name>GaugeList</name>
    <message>
        <source>AWG（美国线规）</source>
        <translation>AWG (American)</translation>
    </message>
    <message>
        <source>SWG（英国线规）</source>
        <translation>SWG (British)</translation>
    </message>
    <message>
        <source>公制线径</source>
        <translation>Metric wire</translation>
    </message>
    <message>
        <source>铜管外径</source>
        <translation>Copper tube, outer</translation>
    </message>
    <message>
        <source>线规…</source>
        <translation>Gauge…</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>使用说明</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>LengthUnits</name>
    <message>
        <source>长度现在以英寸输入：程序先把它换算成厘米（1 in = 2.54 cm = 25.4 mm），再按上面说的计算。</source>
        <translation>Lengths are typed in inches now: the program first converts them to centimetres (1 in = 2.54 cm = 25.4 mm), then works as described above.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>无法打开网页</source>
        <translation>Cannot Open the Web Page</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。
请手动访问：
%1</source>
        <translation>No web browser was found to open the page.
Please visit it yourself:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>按 %1 计算</source>
        <translation>Read as %1</translation>
    </message>
    <message>
        <source>这个数超出了可以计算的范围（%1）</source>
        <translation>This number is beyond the range that can be calculated with (%1)</translation>
    </message>
    <message>
        <source>计算出错：%1
%2</source>
        <translation>The calculation failed: %1
%2</translation>
    </message>
</context>
<context>
    <name>UnitsMenu</name>
    <message>
        <source>厘米 (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>英寸 (in)</source>
        <translation>Inches (in)</translation>
    </message>
    <message>
        <source>单位(&amp;U)</source>
        <translation>&amp;Units</translation>
    </message>
</context>
</TS>
