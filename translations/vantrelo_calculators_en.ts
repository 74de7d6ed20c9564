<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Form1</name>
    <message>
        <source>点击输入漆包线外径</source>
        <translation>Click for wire OD</translation>
    </message>
    <message>
        <source>标称0.1mm</source>
        <translation>0.1 mm</translation>
    </message>
    <message>
        <source>标称0.13mm</source>
        <translation>0.13 mm</translation>
    </message>
    <message>
        <source>标称0.27mm</source>
        <translation>0.27 mm</translation>
    </message>
    <message>
        <source>标称0.29mm</source>
        <translation>0.29 mm</translation>
    </message>
    <message>
        <source>标称0.31mm</source>
        <translation>0.31 mm</translation>
    </message>
    <message>
        <source>标称0.4mm</source>
        <translation>0.4 mm</translation>
    </message>
    <message>
        <source>标称0.5mm</source>
        <translation>0.5 mm</translation>
    </message>
    <message>
        <source>自定义(单位mm)</source>
        <translation>Custom (mm)</translation>
    </message>
    <message>
        <source>次级计算</source>
        <translation>Secondary coil</translation>
    </message>
    <message>
        <source>(D)次级直径(cm)</source>
        <translation>(D) Diameter (cm)</translation>
    </message>
    <message>
        <source>绕的匝数（没数就填下边）</source>
        <translation>Turns (or fill in H below)</translation>
    </message>
    <message>
        <source>(H)绕的高度(cm)</source>
        <translation>(H) Winding height (cm)</translation>
    </message>
    <message>
        <source>什么规格的漆包线？</source>
        <translation>Which magnet wire? (nominal size)</translation>
    </message>
    <message>
        <source>点我出结果</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>估计电感量(uH)(无刷新多点几次按钮)</source>
        <translation>Est. L (uH) (no update? click again)</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>次级电感的估算，单层密绕空心线圈的 Wheeler 公式：
L(µH) = N²R² / (9R + 10H)，R 为半径、H 为绕线长度，单位英寸。
本窗口以 10 英寸为单位计算（直径 ÷ 25.4，高度 × 10 ÷ 254，线径 mm ÷ 254），单精度，结果再乘 10。
填了匝数时 H = 匝数 × 漆包线外径（一匝紧挨一匝）；匝数空着时，匝数 = 绕线高度 ÷ 漆包线外径。
来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。
适用：绕线长度不小于直径的 0.4 倍时误差约 1 % 以内
（常见的次级比电流片精确值低约 0.6 %）；更短的线圈算得偏小。单位 µH。</source>
        <translation>Secondary inductance estimate, Wheeler&apos;s formula for a single-layer, close-wound air-core coil:
L(µH) = N²R² / (9R + 10H), R the radius, H the winding length, in inches.
This window works in units of 10 inches (diameter ÷ 25.4, height × 10 ÷ 254, wire mm ÷ 254), in single precision, and multiplies the result by 10.
With the turns filled in, H = turns × wire outer diameter (turn touching turn); with the turns empty, turns = winding height ÷ wire outer diameter.
Source: H. A. Wheeler, “Simple Inductance Formulas for Radio Coils”, Proc. IRE, 1928.
Range: within about 1 % for a winding at least 0.4 times as long as its diameter
(a usual secondary comes out about 0.6 % below the exact current-sheet value); shorter coils come out low. Unit µH.</translation>
    </message>
    <message>
        <source>(D)次级直径(in)</source>
        <translation>(D) Diameter (in)</translation>
    </message>
    <message>
        <source>(H)绕的高度(in)</source>
        <translation>(H) Winding height (in)</translation>
    </message>
    <message>
        <source>自定义(单位in)</source>
        <translation>Custom (in)</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Form11</source>
        <translation>Capacitor bank designer</translation>
    </message>
    <message>
        <source>电容量</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>耐压</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>电容组设计:</source>
        <translation>Bank design:</translation>
    </message>
    <message>
        <source>电容组参数:</source>
        <translation>Bank figures:</translation>
    </message>
    <message>
        <source>串联数量</source>
        <translation>In series</translation>
    </message>
    <message>
        <source>并联数量</source>
        <translation>In parallel</translation>
    </message>
    <message>
        <source>所需个数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>个</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source> 完成</source>
        <translation> Done</translation>
    </message>
    <message>
        <source>电容组容量 = 单个电容容量 ÷ 串联数量 × 并联数量，单位 pF。
来源：n 个相同电容串联为 C ÷ n，并联的相加。
适用：各个电容的容量相同；实际容量还随各个电容的误差变化。</source>
        <translation>Bank capacitance = one capacitor&apos;s capacitance ÷ in series × in parallel, in pF.
Source: n equal capacitors in series give C ÷ n; in parallel they add up.
Range: capacitors of equal capacitance; the real value also varies with each capacitor&apos;s tolerance.</translation>
    </message>
    <message>
        <source>电容组耐压 = 单个电容耐压 × 串联数量，单位 V。
来源：串联电容的电压相加；容量相同时每个电容分到的电压相同。
适用：直流耐压。火花隙电容组放电后会反向振到接近 −Vf，
通常要留 2 倍以上的余量（见运行估算，Ctrl+R）。</source>
        <translation>Bank voltage rating = one capacitor&apos;s rating × in series, in V.
Source: the voltages of capacitors in series add up; with equal capacitances each one gets the same voltage.
Range: a DC rating. A spark-gap bank rings back to nearly −Vf after it fires,
so leave a margin of 2 times or more (see the operation estimate, Ctrl+R).</translation>
    </message>
    <message>
        <source>所需电容个数 = 串联数量 × 并联数量。</source>
        <translation>Capacitors needed = in series × in parallel.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>顶端电容，按孤立的金属球：C(pF) = 5 × D × 1.01 ÷ 9，D 为球的直径（cm）。
选“直接输入表面积”时用表面积相同的球：D = 2 × √(A ÷ 12.5663704)，A 为表面积（cm²）。
来源：孤立导体球 C = 4π ε0 r；1/(4π ε0) 取 9 × 10⁹ 时为 5D/9 pF，
本窗口再乘 1.01，比精确值高约 0.9 %。
适用：远离一切物体的球。装到线圈上后实际增加得少得多
（实测：孤立时 21 pF 的环只增加约 6 pF，pupman 1997/april/msg00049），所以这是上限；
环形电极按表面积折成球只是粗估。环的精确值和装在线圈上实际增加的值见调谐检查（Ctrl+T）。
单位 pF。</source>
        <translation>Top-load capacitance as an isolated metal sphere: C(pF) = 5 × D × 1.01 ÷ 9, D the sphere&apos;s diameter (cm).
With “Surface area” chosen, the sphere of the same surface: D = 2 × √(A ÷ 12.5663704), A the surface area (cm²).
Source: an isolated conducting sphere, C = 4π ε0 r; with 1/(4π ε0) taken as 9 × 10⁹ this is 5D/9 pF;
this window multiplies by 1.01 as well, about 0.9 % above the exact value.
Range: a sphere far from everything. Mounted on the coil it adds much less
(measured: a toroid of 21 pF on its own adds only about 6 pF, pupman 1997/april/msg00049), so this is an upper bound;
a toroid taken as a sphere of equal surface is only a rough estimate. The toroid&apos;s exact value and what it adds on the coil: see the tuning check (Ctrl+T).
Unit pF.</translation>
    </message>
    <message>
        <source>输入直径(cm)</source>
        <translation>Diameter (cm)</translation>
    </message>
    <message>
        <source>输入表面积(C㎡)</source>
        <translation>Area (cm²)</translation>
    </message>
    <message>
        <source>顶端计算</source>
        <translation>Top load</translation>
    </message>
    <message>
        <source>计算顶端电容</source>
        <translation>Top load capacitance</translation>
    </message>
    <message>
        <source>顶端形状</source>
        <translation>Top load shape</translation>
    </message>
    <message>
        <source>金属球体</source>
        <translation>Metal sphere</translation>
    </message>
    <message>
        <source>直接输入表面积</source>
        <translation>Surface area</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>计算结果(pf):</source>
        <translation>Result (pF):</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>输入直径(in)</source>
        <translation>Diameter (in)</translation>
    </message>
    <message>
        <source>输入表面积(in²)</source>
        <translation>Area (in²)</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>输入你的特斯拉线圈单个所选电容的耐压（V）及容量（pF），以及你供给圈用的高压电源输出电流(mA)及电压(V)。</source>
        <translation>Enter one capacitor&apos;s rating (V) and value (pF), and your HV supply&apos;s current (mA) and voltage (V).</translation>
    </message>
    <message>
        <source>在右侧选择你要使用的电容器类型</source>
        <translation>Choose your capacitor type on the right</translation>
    </message>
    <message>
        <source>高压瓷片电容(不推荐)</source>
        <translation>Ceramic (avoid)</translation>
    </message>
    <message>
        <source>普通有机薄膜电容CBB1(不推荐)</source>
        <translation>Plain film CBB1 (avoid)</translation>
    </message>
    <message>
        <source>普通有机薄膜电容CBB2(不推荐)</source>
        <translation>Plain film CBB2 (avoid)</translation>
    </message>
    <message>
        <source>突波吸收/电磁炉谐振线圈上用的有机薄膜电容（TC主流电容首选）</source>
        <translation>Snubber / induction-cooker film capacitor (the first choice for Tesla coils)</translation>
    </message>
    <message>
        <source>自制电容(不推荐)</source>
        <translation>Home-made (avoid)</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>Capacitor bank</translation>
    </message>
    <message>
        <source>标准耐压</source>
        <translation>Std rating</translation>
    </message>
    <message>
        <source>电容组容量</source>
        <translation>Bank value</translation>
    </message>
    <message>
        <source>电容组耐压</source>
        <translation>Bank rating</translation>
    </message>
    <message>
        <source>电容组串联个数</source>
        <translation>Bank in series</translation>
    </message>
    <message>
        <source>电容组并联个数</source>
        <translation>Bank in parallel</translation>
    </message>
    <message>
        <source>电源电压</source>
        <translation>PSU volts</translation>
    </message>
    <message>
        <source>电源电流</source>
        <translation>PSU amps</translation>
    </message>
    <message>
        <source>电容耐压</source>
        <translation>Cap volts</translation>
    </message>
    <message>
        <source>电容容量</source>
        <translation>Cap value</translation>
    </message>
    <message>
        <source>(此项可略过不填，将自动处理)</source>
        <translation>(optional: auto if empty)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重设</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>选择你所使用的电容类型</source>
        <translation>Choose the type of capacitor you use</translation>
    </message>
    <message>
        <source>电容组的目标容量（pF），可以不填；第一次打开本窗口时取主界面 T4 的值。
不填时自动取 3 × 10⁶ ÷ (Z × 6.2832 × 50) nF，Z = 电源电压 ÷ 电源电流（V ÷ mA，即 kΩ）：
50 Hz 下容抗等于电源阻抗的电容的 3 倍。
来源：本窗口的规则。静态火花隙常用约 1.6 倍的谐振电容，
接近 1 倍会谐振升压（见运行估算，Ctrl+R）；
市电为 60 Hz 时，这个值比按 60 Hz 算的大 20 %。</source>
        <translation>The bank&apos;s target capacitance (pF); it may be left empty. When this window first opens it takes the main window&apos;s T4.
Left empty, it is taken as 3 × 10⁶ ÷ (Z × 6.2832 × 50) nF, Z = supply voltage ÷ supply current (V ÷ mA, i.e. kΩ):
three times the capacitance whose reactance at 50 Hz equals the supply&apos;s impedance.
Source: this window&apos;s rule. Static spark gaps commonly use about 1.6 times the resonant capacitance;
near 1 time, the supply resonates and its voltage rises (see the operation estimate, Ctrl+R);
on 60 Hz mains this value is 20 % larger than one worked out for 60 Hz.</translation>
    </message>
    <message>
        <source>每个电容按额定耐压的 %1 倍使用（本程序的折扣）：串联个数 = 电源电压 ÷ (耐压 × %1)，向上取整。</source>
        <translation>Each capacitor is used at %1 times its rated voltage (this program&apos;s derating): in series = supply voltage ÷ (rating × %1), rounded up.</translation>
    </message>
    <message>
        <source>自制电容按额定耐压使用，不打折：串联个数 = 电源电压 ÷ 耐压，向上取整。</source>
        <translation>A home-made capacitor is used at its full rating, no derating: in series = supply voltage ÷ rating, rounded up.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>该特斯拉线圈关于电容组的参数</source>
        <translation>This Tesla coil&apos;s capacitor bank</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>Cap bank</translation>
    </message>
    <message>
        <source>注：电容数量为只取整数。</source>
        <translation>Note: whole numbers only.</translation>
    </message>
    <message>
        <source>电容组合方式如下所示：</source>
        <translation>The bank is made up as follows:</translation>
    </message>
    <message>
        <source>电容串联数量</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>电容并联数量</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>串联个数 = 电源电压 ÷ 每个电容的使用耐压，向上取整，一串电容才承受得住电源电压。
使用耐压 = 单个电容的额定耐压 × 所选类型的系数
（瓷片 0.15、CBB81 0.25、CBB22 0.4、突波吸收/电磁炉用 0.8、自制 1）。
算出的并联串数不足 1 时改成一串：个数 = 单个电容容量 ÷ 目标容量，向下取整，至少 1 个。
来源：串联电容的电压相加；系数是本程序的折扣。
适用：按填的电源电压（有效值）计算。火花隙电容组承受的是峰值（√2 倍）并会反向振荡，
每个电容实际分到的电压见运行估算（Ctrl+R）。</source>
        <translation>In series = supply voltage ÷ the voltage each capacitor is used at, rounded up, so that one string stands the supply voltage.
Voltage used = one capacitor&apos;s rated voltage × the chosen type&apos;s factor
(ceramic disc 0.15, CBB81 0.25, CBB22 0.4, snubber/induction cooker 0.8, home-made 1).
Where the parallel strings work out below 1, one string is used: count = one capacitor&apos;s capacitance ÷ target capacitance, rounded down, at least 1.
Source: the voltages of capacitors in series add up; the factors are this program&apos;s derating.
Range: worked out from the supply voltage entered (RMS). A spark-gap bank sees the peak (√2 times) and rings in reverse;
what each capacitor really gets: see the operation estimate (Ctrl+R).</translation>
    </message>
    <message>
        <source>并联串数 = 目标容量 × 串联个数 ÷ 单个电容容量，向下取整，至少 1 串。
目标容量：电容组窗口填了“电容组容量”就用它，没填就用 50 Hz 下容抗等于电源阻抗的电容的 3 倍。
按所得个数，电容组容量 = 单个电容容量 × 并联串数 ÷ 串联个数，
这就是填入主界面 T4 的值，一般比目标略小。
来源：n 个相同电容串联为 C ÷ n，并联的相加。</source>
        <translation>Strings in parallel = target capacitance × in series ÷ one capacitor&apos;s capacitance, rounded down, at least 1 string.
Target capacitance: the bank window&apos;s “Bank value” where filled in, else three times the capacitance whose reactance at 50 Hz equals the supply&apos;s impedance.
With the counts found, bank capacitance = one capacitor&apos;s capacitance × strings in parallel ÷ in series;
that is the value the main window&apos;s T4 gets, usually a little below the target.
Source: n equal capacitors in series give C ÷ n; in parallel they add up.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>初级螺线管式电感线圈</source>
        <translation>Solenoid primary coil</translation>
    </message>
    <message>
        <source>(D)螺线管直径</source>
        <translation>(D) Solenoid diameter</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>(N)匝数</source>
        <translation>(N) Turns</translation>
    </message>
    <message>
        <source>匝(圈)</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>(W+S)匝间距+线径</source>
        <translation>(W+S) Gap + wire</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>估计电感量(uH)(无刷新多点几次按钮)</source>
        <translation>Est. L (uH) (no update? click again)</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>初级螺线管的电感，Wheeler 公式：L(µH) = N²R² / (9R + 10H)，
R = 直径 ÷ 2，H = 匝数 × (匝间距 + 线径)，单位英寸。
本窗口以 10 英寸为单位计算（直径和匝距都 ÷ 25.4），结果再乘 10。
来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。
适用：绕线长度不小于直径的 0.4 倍时误差约 1 % 以内；
螺线管初级常常更短，这时算得偏小（0.2 倍时约低 4 %）。单位 µH。</source>
        <translation>Solenoid primary inductance, Wheeler&apos;s formula: L(µH) = N²R² / (9R + 10H),
R = diameter ÷ 2, H = turns × (gap + wire diameter), in inches.
This window works in units of 10 inches (diameter and pitch both ÷ 25.4) and multiplies the result by 10.
Source: H. A. Wheeler, “Simple Inductance Formulas for Radio Coils”, Proc. IRE, 1928.
Range: within about 1 % for a winding at least 0.4 times as long as its diameter;
solenoid primaries are often shorter and then come out low (about 4 % low at 0.2). Unit µH.</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source> 初级蚊香式电感线圈</source>
        <translation> Flat spiral primary coil</translation>
    </message>
    <message>
        <source>匝数：</source>
        <translation>Turns:</translation>
    </message>
    <message>
        <source>匝间距（厘米）</source>
        <translation>Turn gap (cm)</translation>
    </message>
    <message>
        <source>线径（厘米）</source>
        <translation>Wire dia. (cm)</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>内经（厘米）</source>
        <translation>Inner dia. (cm)</translation>
    </message>
    <message>
        <source>初级蚊香式（平面螺旋）的电感，Wheeler 公式：L(µH) = N²R² / (30R − 11Di)，
R = (Di + N × (W + S)) ÷ 2 为平均半径，Di 为内径，单位英寸（厘米 ÷ 2.54）。
线圈宽度为 N × (W + S)，公式即 N²R² / (8R + 11 × 宽度)。
来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。
适用：宽度不小于平均半径的五分之一时误差约 5 % 以内。单位 µH。</source>
        <translation>Flat spiral (pancake) primary inductance, Wheeler&apos;s formula: L(µH) = N²R² / (30R − 11Di),
R = (Di + N × (W + S)) ÷ 2 the mean radius, Di the inner diameter, in inches (cm ÷ 2.54).
The coil&apos;s width is N × (W + S); the formula is then N²R² / (8R + 11 × width).
Source: H. A. Wheeler, “Simple Inductance Formulas for Radio Coils”, Proc. IRE, 1928.
Range: within about 5 % for a width of at least a fifth of the mean radius. Unit µH.</translation>
    </message>
    <message>
        <source>匝间距（英寸）</source>
        <translation>Turn gap (in)</translation>
    </message>
    <message>
        <source>线径（英寸）</source>
        <translation>Wire dia. (in)</translation>
    </message>
    <message>
        <source>内经（英寸）</source>
        <translation>Inner dia. (in)</translation>
    </message>
</context>
<context>
    <name>FormulaRanges</name>
    <message>
        <source>绕线长度只有直径的 %1 倍：Wheeler 公式只在长度不小于直径的 0.4 倍时准到约 1 %，
更短的线圈算得偏小（0.2 倍时约低 4 %，0.1 倍时约低 11 %）。</source>
        <translation>The winding is only %1 times as long as its diameter: Wheeler&apos;s formula is good to about 1 % only for a length of at least 0.4 times the diameter;
shorter coils come out low (about 4 % low at 0.2, about 11 % low at 0.1).</translation>
    </message>
    <message>
        <source>绕线高度只有直径的 %1 倍：Medhurst 公式是按高度为直径 1 到 5 倍的线圈拟合的，
这里是外推，只能作参考。</source>
        <translation>The winding is only %1 times as high as its diameter: Medhurst&apos;s formula was fitted to coils 1 to 5 times as high as their diameter;
this is an extrapolation, for reference only.</translation>
    </message>
    <message>
        <source>绕线高度是直径的 %1 倍，超出了 Medhurst 公式拟合的 1 到 5 倍：
高度为直径 9 到 10 倍时，这个公式和 Medhurst 自己的表都与实测的线圈差 4 % 到 12 %。</source>
        <translation>The winding is %1 times as high as its diameter, beyond the 1 to 5 times Medhurst&apos;s formula was fitted to:
at 9 to 10 times, this formula and Medhurst&apos;s own table both differ from measured coils by 4 % to 12 %.</translation>
    </message>
    <message>
        <source>线圈宽度只有平均半径的 %1 倍：
Wheeler 的蚊香式公式只在宽度不小于平均半径的五分之一时准到约 5 %，更窄的线圈误差更大。</source>
        <translation>The coil is only %1 times as wide as its mean radius:
Wheeler&apos;s flat spiral formula is good to about 5 % only for a width of at least a fifth of the mean radius; narrower coils are less accurate.</translation>
    </message>
</context>
</TS>
