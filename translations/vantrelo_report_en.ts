<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Report</name>
    <message>
        <source>每串 %1 个串联</source>
        <translation>%1 in series per string</translation>
    </message>
    <message>
        <source>共 %1 串并联</source>
        <translation>%1 strings in parallel</translation>
    </message>
    <message>
        <source>次级直径 D</source>
        <translation>Secondary diameter D</translation>
    </message>
    <message>
        <source>绕的匝数</source>
        <translation>Turns wound</translation>
    </message>
    <message>
        <source>匝</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>绕的高度 H</source>
        <translation>Winding height H</translation>
    </message>
    <message>
        <source>漆包线规格</source>
        <translation>Magnet wire</translation>
    </message>
    <message>
        <source>标称0.1mm</source>
        <translation>0.1 mm nominal</translation>
    </message>
    <message>
        <source>标称0.13mm</source>
        <translation>0.13 mm nominal</translation>
    </message>
    <message>
        <source>标称0.27mm</source>
        <translation>0.27 mm nominal</translation>
    </message>
    <message>
        <source>标称0.29mm</source>
        <translation>0.29 mm nominal</translation>
    </message>
    <message>
        <source>标称0.31mm</source>
        <translation>0.31 mm nominal</translation>
    </message>
    <message>
        <source>标称0.4mm</source>
        <translation>0.4 mm nominal</translation>
    </message>
    <message>
        <source>标称0.5mm</source>
        <translation>0.5 mm nominal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>自定义漆包线外径</source>
        <translation>Custom wire outer diameter</translation>
    </message>
    <message>
        <source>估计电感量 Ls</source>
        <translation>Estimated inductance Ls</translation>
    </message>
    <message>
        <source>Wheeler 公式，即交给 T1 的值</source>
        <translation>Wheeler&apos;s formula; the value passed to T1</translation>
    </message>
    <message>
        <source>次级线圈</source>
        <translation>Secondary coil</translation>
    </message>
    <message>
        <source>次级线圈（单层螺线管）</source>
        <translation>Secondary coil (single-layer solenoid)</translation>
    </message>
    <message>
        <source>顶端形状</source>
        <translation>Top-load shape</translation>
    </message>
    <message>
        <source>金属球体</source>
        <translation>Metal sphere</translation>
    </message>
    <message>
        <source>直接输入表面积</source>
        <translation>Surface area typed in</translation>
    </message>
    <message>
        <source>球体直径</source>
        <translation>Sphere diameter</translation>
    </message>
    <message>
        <source>表面积</source>
        <translation>Surface area</translation>
    </message>
    <message>
        <source>等面积球体，顶端电极窗口的近似公式 5×D×1.01÷9</source>
        <translation>Sphere of the same area, the top-load window&apos;s approximation 5×D×1.01÷9</translation>
    </message>
    <message>
        <source>顶端电极窗口的近似公式 5×D×1.01÷9</source>
        <translation>The top-load window&apos;s approximation 5×D×1.01÷9</translation>
    </message>
    <message>
        <source>顶端电容 Cs</source>
        <translation>Top-load capacitance Cs</translation>
    </message>
    <message>
        <source>顶端电极</source>
        <translation>Top load</translation>
    </message>
    <message>
        <source>初级线圈（螺线管式）</source>
        <translation>Primary coil (solenoid)</translation>
    </message>
    <message>
        <source>螺线管直径 D</source>
        <translation>Solenoid diameter D</translation>
    </message>
    <message>
        <source>匝数 N</source>
        <translation>Turns N</translation>
    </message>
    <message>
        <source>匝间距 + 线径 (W+S)</source>
        <translation>Turn spacing + wire (W+S)</translation>
    </message>
    <message>
        <source>估计电感量 Lp</source>
        <translation>Estimated inductance Lp</translation>
    </message>
    <message>
        <source>Wheeler 螺线管公式（英寸），全部匝数</source>
        <translation>Wheeler&apos;s solenoid formula (inches), all turns</translation>
    </message>
    <message>
        <source>初级线圈（蚊香式）</source>
        <translation>Primary coil (flat spiral)</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>匝间距</source>
        <translation>Turn spacing</translation>
    </message>
    <message>
        <source>线径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>内径</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>电感量 Lp</source>
        <translation>Inductance Lp</translation>
    </message>
    <message>
        <source>Wheeler 平面螺线公式（英寸），全部匝数</source>
        <translation>Wheeler&apos;s flat spiral formula (inches), all turns</translation>
    </message>
    <message>
        <source>次级直径</source>
        <translation>Secondary diameter</translation>
    </message>
    <message>
        <source>绕线高度</source>
        <translation>Winding height</translation>
    </message>
    <message>
        <source>底端高出初级</source>
        <translation>Base above the primary</translation>
    </message>
    <message>
        <source>离地高度</source>
        <translation>Height above the floor</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>环</source>
        <translation>Toroid</translation>
    </message>
    <message>
        <source>球直径</source>
        <translation>Sphere diameter</translation>
    </message>
    <message>
        <source>环外径</source>
        <translation>Toroid outer diameter</translation>
    </message>
    <message>
        <source>管径</source>
        <translation>Tube diameter</translation>
    </message>
    <message>
        <source>中心高出绕线顶</source>
        <translation>Centre above the winding&apos;s top</translation>
    </message>
    <message>
        <source>搁在绕线上</source>
        <translation>Resting on the winding</translation>
    </message>
    <message>
        <source>防击环外径</source>
        <translation>Strike ring outer diameter</translation>
    </message>
    <message>
        <source>防击环管径</source>
        <translation>Strike ring tube diameter</translation>
    </message>
    <message>
        <source>防击环离地高度</source>
        <translation>Strike ring height above the floor</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>螺线管</source>
        <translation>Solenoid</translation>
    </message>
    <message>
        <source>蚊香式</source>
        <translation>Flat spiral</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>匝间距+线径</source>
        <translation>Turn spacing + wire</translation>
    </message>
    <message>
        <source>抽头位置（从起点数）</source>
        <translation>Tap (counted from the start)</translation>
    </message>
    <message>
        <source>最后一匝</source>
        <translation>Last turn</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>Capacitor bank</translation>
    </message>
    <message>
        <source>预计火花长度</source>
        <translation>Expected spark length</translation>
    </message>
    <message>
        <source>调谐检查：输入</source>
        <translation>Tuning check: inputs</translation>
    </message>
    <message>
        <source>运行估算：输入</source>
        <translation>Running estimate: inputs</translation>
    </message>
    <message>
        <source>市电频率</source>
        <translation>Mains frequency</translation>
    </message>
    <message>
        <source>火花隙</source>
        <translation>Spark gap</translation>
    </message>
    <message>
        <source>静态</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>（未填写）</source>
        <translation>(not filled in)</translation>
    </message>
    <message>
        <source>运行估算：结果</source>
        <translation>Running estimate: results</translation>
    </message>
    <message>
        <source>（未算出）</source>
        <translation>(not worked out)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>运行估算：提示</source>
        <translation>Running estimate: notes</translation>
    </message>
    <message>
        <source>一次放电：电容组电压与顶端电压（kV）随时间（µs），竖线为第一个凹口</source>
        <translation>One bang: bank voltage and top voltage (kV) against time (µs); the vertical line marks the first notch</translation>
    </message>
    <message>
        <source>（无法算出：%1）</source>
        <translation>(cannot be worked out: %1)</translation>
    </message>
    <message>
        <source>单个电容耐压 × %1</source>
        <translation>One capacitor&apos;s rating × %1</translation>
    </message>
    <message>
        <source>单个电容耐压 × 1（自制电容不打折）</source>
        <translation>One capacitor&apos;s rating × 1 (home-made capacitors are not derated)</translation>
    </message>
    <message>
        <source>单个电容耐压 × 所选类型的系数</source>
        <translation>One capacitor&apos;s rating × the chosen type&apos;s factor</translation>
    </message>
    <message>
        <source>电容组容量（按所得个数）</source>
        <translation>Bank capacitance (by the counts found)</translation>
    </message>
    <message>
        <source>单个电容容量 × 并联个数 ÷ 串联个数，即 T4</source>
        <translation>One capacitor&apos;s capacitance × strings in parallel ÷ capacitors in series; this is T4</translation>
    </message>
    <message>
        <source>电容组耐压（按所得个数）</source>
        <translation>Bank voltage rating (by the counts found)</translation>
    </message>
    <message>
        <source>串联个数 × 每个电容的使用耐压</source>
        <translation>Capacitors in series × each capacitor&apos;s working voltage</translation>
    </message>
    <message>
        <source>注意：上面的个数是按改动之前的输入算出的，改过输入之后还没有再点“完成”。</source>
        <translation>Note: the counts above were worked out from the inputs before they were changed; “Done” has not been clicked again since.</translation>
    </message>
    <message>
        <source>电源电压</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>电源电流</source>
        <translation>Supply current</translation>
    </message>
    <message>
        <source>单个电容耐压</source>
        <translation>One capacitor&apos;s voltage rating</translation>
    </message>
    <message>
        <source>单个电容容量</source>
        <translation>One capacitor&apos;s capacitance</translation>
    </message>
    <message>
        <source>想要的电容组容量（目标）</source>
        <translation>Bank capacitance wanted (target)</translation>
    </message>
    <message>
        <source>电容类型</source>
        <translation>Capacitor type</translation>
    </message>
    <message>
        <source>高压瓷片电容</source>
        <translation>High-voltage ceramic disc capacitor</translation>
    </message>
    <message>
        <source>普通有机薄膜电容 CBB1</source>
        <translation>Ordinary polypropylene film capacitor CBB1</translation>
    </message>
    <message>
        <source>普通有机薄膜电容 CBB2</source>
        <translation>Ordinary polypropylene film capacitor CBB2</translation>
    </message>
    <message>
        <source>突波吸收/电磁炉谐振用有机薄膜电容</source>
        <translation>Snubber / induction-cooker resonant film capacitor</translation>
    </message>
    <message>
        <source>自制电容</source>
        <translation>Home-made capacitor</translation>
    </message>
    <message>
        <source>每个电容的使用耐压</source>
        <translation>Each capacitor&apos;s working voltage</translation>
    </message>
    <message>
        <source>电容组须承受的电压</source>
        <translation>Voltage the bank must stand</translation>
    </message>
    <message>
        <source>即电源电压</source>
        <translation>The supply voltage</translation>
    </message>
    <message>
        <source>电容组目标容量</source>
        <translation>Bank target capacitance</translation>
    </message>
    <message>
        <source>即想要的电容组容量</source>
        <translation>The bank capacitance wanted</translation>
    </message>
    <message>
        <source>按电源算出：50 Hz 下容抗等于电源阻抗的电容之 3 倍</source>
        <translation>From the supply: 3 times the capacitance whose reactance at 50 Hz equals the supply&apos;s impedance</translation>
    </message>
    <message>
        <source>串联个数</source>
        <translation>Capacitors in series</translation>
    </message>
    <message>
        <source>个</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>须承受的电压 ÷ 每个电容的使用耐压，向上取整</source>
        <translation>Voltage to stand ÷ each capacitor&apos;s working voltage, rounded up</translation>
    </message>
    <message>
        <source>并联个数</source>
        <translation>Strings in parallel</translation>
    </message>
    <message>
        <source>串</source>
        <translation>strings</translation>
    </message>
    <message>
        <source>目标容量 × 串联个数 ÷ 单个电容容量，向下取整</source>
        <translation>Target capacitance × capacitors in series ÷ one capacitor&apos;s capacitance, rounded down</translation>
    </message>
    <message>
        <source>电容组（按电源计算）</source>
        <translation>Capacitor bank (from the supply)</translation>
    </message>
    <message>
        <source>所选电容类型</source>
        <translation>The capacitor type chosen</translation>
    </message>
    <message>
        <source>电容组接法（按电源计算）</source>
        <translation>Bank wiring (from the supply)</translation>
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
        <source>电容组容量</source>
        <translation>Bank capacitance</translation>
    </message>
    <message>
        <source>单个电容容量 ÷ 串联数量 × 并联数量</source>
        <translation>One capacitor&apos;s capacitance ÷ in series × in parallel</translation>
    </message>
    <message>
        <source>电容组耐压</source>
        <translation>Bank voltage rating</translation>
    </message>
    <message>
        <source>单个电容耐压 × 串联数量</source>
        <translation>One capacitor&apos;s voltage rating × in series</translation>
    </message>
    <message>
        <source>所需电容个数</source>
        <translation>Capacitors needed</translation>
    </message>
    <message>
        <source>串联数量 × 并联数量</source>
        <translation>In series × in parallel</translation>
    </message>
    <message>
        <source>注意：电容组参数是按改动之前的单个电容数值算出的，改过之后还没有再调整串并联数量。</source>
        <translation>Note: the bank&apos;s figures were worked out from one capacitor&apos;s values before they were changed; the counts have not been adjusted since.</translation>
    </message>
    <message>
        <source>电容组（按串并联个数设计）</source>
        <translation>Capacitor bank (designed by its counts)</translation>
    </message>
    <message>
        <source>电容组接法（按串并联个数设计）</source>
        <translation>Bank wiring (designed by its counts)</translation>
    </message>
    <message>
        <source>电容组合方式</source>
        <translation>Capacitor combination</translation>
    </message>
    <message>
        <source>电容串联数量</source>
        <translation>Capacitors in series</translation>
    </message>
    <message>
        <source>电源电压 ÷ 使用耐压，向上取整</source>
        <translation>Supply voltage ÷ working voltage, rounded up</translation>
    </message>
    <message>
        <source>电容并联数量</source>
        <translation>Strings in parallel</translation>
    </message>
    <message>
        <source>次级电感 Ls</source>
        <translation>Secondary inductance Ls</translation>
    </message>
    <message>
        <source>次级线圈窗口或手填；空时 = Lp × Cp ÷ Cs</source>
        <translation>From the secondary coil window or typed in; when empty = Lp × Cp ÷ Cs</translation>
    </message>
    <message>
        <source>次级顶端电容 Cs</source>
        <translation>Top-load capacitance Cs</translation>
    </message>
    <message>
        <source>顶端电极窗口或手填；空时 = Lp × Cp ÷ Ls</source>
        <translation>From the top-load window or typed in; when empty = Lp × Cp ÷ Ls</translation>
    </message>
    <message>
        <source>初级线圈电感 Lp</source>
        <translation>Primary inductance Lp</translation>
    </message>
    <message>
        <source>初级窗口或手填；空时 = Ls × Cs ÷ Cp</source>
        <translation>From a primary window or typed in; when empty = Ls × Cs ÷ Cp</translation>
    </message>
    <message>
        <source>初级电容 Cp</source>
        <translation>Primary capacitance Cp</translation>
    </message>
    <message>
        <source>电容组窗口或手填；空时 = Ls × Cs ÷ Lp</source>
        <translation>From a bank window or typed in; when empty = Ls × Cs ÷ Lp</translation>
    </message>
    <message>
        <source>初级谐振频率</source>
        <translation>Primary resonant frequency</translation>
    </message>
    <message>
        <source>由上面的 Lp、Cp 算：1 ÷ (6.28 √(Lp × Cp))</source>
        <translation>From Lp and Cp above: 1 ÷ (6.28 √(Lp × Cp))</translation>
    </message>
    <message>
        <source>次级谐振频率</source>
        <translation>Secondary resonant frequency</translation>
    </message>
    <message>
        <source>由上面的 Ls、Cs 算：1 ÷ (6.28 √(Ls × Cs))</source>
        <translation>From Ls and Cs above: 1 ÷ (6.28 √(Ls × Cs))</translation>
    </message>
    <message>
        <source>初级与次级谐振在同一频率：Lp × Cp = Ls × Cs。</source>
        <translation>Primary and secondary resonate at the same frequency: Lp × Cp = Ls × Cs.</translation>
    </message>
    <message>
        <source>初级与次级不在同一频率：初级比次级高 %1 %。</source>
        <translation>Primary and secondary are not at the same frequency: the primary is %1 % higher than the secondary.</translation>
    </message>
    <message>
        <source>初级与次级不在同一频率：初级比次级低 %1 %。</source>
        <translation>Primary and secondary are not at the same frequency: the primary is %1 % lower than the secondary.</translation>
    </message>
    <message>
        <source>主界面显示的谐振频率</source>
        <translation>Resonant frequency shown in the main window</translation>
    </message>
    <message>
        <source>与上面的初级谐振频率相同</source>
        <translation>The same as the primary resonant frequency above</translation>
    </message>
    <message>
        <source>按另外的 Lp、Cp 算出，与本表不符</source>
        <translation>Worked out from other Lp and Cp; does not match this table</translation>
    </message>
    <message>
        <source>注意：主界面显示的频率是按改动之前的 Lp、Cp 算出的，T3 或 T4 改过之后还没有再点“计算”。</source>
        <translation>Note: the main window&apos;s frequency was worked out from Lp and Cp before they were changed; “Calculate” has not been clicked again since T3 or T4 changed.</translation>
    </message>
    <message>
        <source>谐振匹配（主界面）</source>
        <translation>Resonance match (main window)</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>（未选择）</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>……（共 %1 个字符）</source>
        <translation>… (%1 characters in all)</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>特斯拉线圈设计报告</source>
        <translation>Tesla Coil Design Report</translation>
    </message>
    <message>
        <source>设计：%1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>示意图</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>特斯拉线圈设计报告：%1</source>
        <translation>Tesla coil design report: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF。</source>
        <translation>The PDF could not be made.</translation>
    </message>
    <message>
        <source>次级电感 Ls（Wheeler）</source>
        <translation>Secondary inductance Ls (Wheeler)</translation>
    </message>
    <message>
        <source>Wheeler 公式，同次级线圈窗口和 T1</source>
        <translation>Wheeler&apos;s formula, as the secondary coil window and T1</translation>
    </message>
    <message>
        <source>次级电感 Ls（电流片）</source>
        <translation>Secondary inductance Ls (current sheet)</translation>
    </message>
    <message>
        <source>电流片公式（Nagaoka），频率按此值算</source>
        <translation>Current-sheet formula (Nagaoka); the frequencies use this value</translation>
    </message>
    <message>
        <source>次级自身电容 Cself</source>
        <translation>Secondary self-capacitance Cself</translation>
    </message>
    <message>
        <source>Medhurst 公式，适用于 h/D 1 到 5</source>
        <translation>Medhurst&apos;s formula, for h/D from 1 to 5</translation>
    </message>
    <message>
        <source>顶端电容 Ctop（孤立值）</source>
        <translation>Top-load capacitance Ctop (isolated)</translation>
    </message>
    <message>
        <source>孤立球体的精确值 4πε₀r</source>
        <translation>Exact value of an isolated sphere, 4πε₀r</translation>
    </message>
    <message>
        <source>孤立圆环的精确值（环形坐标级数）</source>
        <translation>Exact value of an isolated toroid (toroidal-coordinate series)</translation>
    </message>
    <message>
        <source>没有顶端电极</source>
        <translation>No top load</translation>
    </message>
    <message>
        <source>顶端实际增加</source>
        <translation>What the top load really adds</translation>
    </message>
    <message>
        <source>场解：等效电容带顶端减去不带顶端</source>
        <translation>Field solution: equivalent capacitance with the top load less without it</translation>
    </message>
    <message>
        <source>次级等效电容（原位）</source>
        <translation>Secondary equivalent capacitance (in place)</translation>
    </message>
    <message>
        <source>1 ÷ ((2π fs)² × Ls)，fs 为场解的带顶端频率</source>
        <translation>1 ÷ ((2π fs)² × Ls), fs being the field solution&apos;s frequency with the top load</translation>
    </message>
    <message>
        <source>次级频率（不带顶端）</source>
        <translation>Secondary frequency (without top load)</translation>
    </message>
    <message>
        <source>轴对称静电场解，次级按分布参数模型</source>
        <translation>Axisymmetric electrostatic field solution, secondary as a distributed model</translation>
    </message>
    <message>
        <source>次级频率（带顶端）</source>
        <translation>Secondary frequency (with top load)</translation>
    </message>
    <message>
        <source>孤立值相加估算</source>
        <translation>Estimate from isolated values added</translation>
    </message>
    <message>
        <source>1 ÷ (2π √(Ls × (Cself + Ctop)))，旧算法，仅供对比</source>
        <translation>1 ÷ (2π √(Ls × (Cself + Ctop))), the old way, for comparison only</translation>
    </message>
    <message>
        <source>顶端起晕电压</source>
        <translation>Top-load breakout voltage</translation>
    </message>
    <message>
        <source>Peek 起晕场强 ÷ 场解的顶端表面最大场强</source>
        <translation>Peek&apos;s onset field ÷ the field solution&apos;s highest field on the top load&apos;s surface</translation>
    </message>
    <message>
        <source>初级频率</source>
        <translation>Primary frequency</translation>
    </message>
    <message>
        <source>失谐（初级比次级）</source>
        <translation>Detuning (primary against secondary)</translation>
    </message>
    <message>
        <source>(初级频率 − 次级频率) ÷ 次级频率</source>
        <translation>(primary frequency − secondary frequency) ÷ secondary frequency</translation>
    </message>
    <message>
        <source>耦合系数 k</source>
        <translation>Coupling k</translation>
    </message>
    <message>
        <source>k = M ÷ √(Lp Ls)，每匝一个圆环求互感</source>
        <translation>k = M ÷ √(Lp Ls), mutual inductance with one ring a turn</translation>
    </message>
    <message>
        <source>调谐所需初级匝数</source>
        <translation>Primary turns to tune</translation>
    </message>
    <message>
        <source>调谐检查：结果</source>
        <translation>Tuning check: results</translation>
    </message>
    <message>
        <source>调谐建议</source>
        <translation>Tuning advice</translation>
    </message>
    <message>
        <source>电场：线圈的半剖面，按比例；等势线每 10 % 顶端电压</source>
        <translation>Electric field: half cross-section of the coil, to scale; equipotentials every 10 % of the top voltage</translation>
    </message>
    <message>
        <source>调谐曲线：初级频率与初级匝数，横线为次级频率</source>
        <translation>Tuning curve: primary frequency against primary turns; the level line is the secondary frequency</translation>
    </message>
    <message>
        <source>来自“%1”</source>
        <translation>from &quot;%1&quot;</translation>
    </message>
    <message>
        <source>长度单位：英寸 (in)</source>
        <translation>Lengths in inches (in)</translation>
    </message>
    <message>
        <source>长度单位：厘米 (cm)</source>
        <translation>Lengths in centimetres (cm)</translation>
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
        <source>锥形</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>第一匝直径</source>
        <translation>First turn dia.</translation>
    </message>
    <message>
        <source>匝间距（沿斜面）</source>
        <translation>Gap between turns (along the slope)</translation>
    </message>
    <message>
        <source>倾角（高出水平面）</source>
        <translation>Angle (above the horizontal)</translation>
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
        <source>实测次级频率（带顶端）</source>
        <translation>Secondary frequency measured (loaded)</translation>
    </message>
    <message>
        <source>实测次级频率（不带顶端）</source>
        <translation>Secondary frequency measured (bare)</translation>
    </message>
    <message>
        <source>信号发生器实测</source>
        <translation>Measured with a signal generator</translation>
    </message>
    <message>
        <source>Wheeler 平面螺线公式，到抽头为止，不含引线</source>
        <translation>Wheeler&apos;s flat spiral formula, up to the tap, without the leads</translation>
    </message>
    <message>
        <source>每匝一个圆环，按同轴圆环互感逐对相加，到抽头为止，不含引线</source>
        <translation>A ring per turn, the mutual inductance of coaxial rings summed over every pair, up to the tap, without the leads</translation>
    </message>
    <message>
        <source>Wheeler 螺线管公式，到抽头为止，不含引线</source>
        <translation>Wheeler&apos;s solenoid formula, up to the tap, without the leads</translation>
    </message>
    <message>
        <source>按实测频率修正：使模型在实测频率谐振</source>
        <translation>Corrected to the measured frequency: the model rings where the coil was measured</translation>
    </message>
    <message>
        <source>场解（模型）：顶端电极、地面、初级、防击环和房间都在原位</source>
        <translation>Field solve (the model): top load, floor, primary, strike ring and room in place</translation>
    </message>
    <message>
        <source>次级频率（空旷地面上）</source>
        <translation>Secondary frequency (open floor)</translation>
    </message>
    <message>
        <source>同一线圈不计房间再解一次</source>
        <translation>The same coil solved again without the room</translation>
    </message>
    <message>
        <source>房间对次级频率的影响</source>
        <translation>What the room does to the secondary&apos;s frequency</translation>
    </message>
    <message>
        <source>(房间里 − 空旷地面上) ÷ 空旷地面上</source>
        <translation>(in the room − on an open floor) ÷ on an open floor</translation>
    </message>
    <message>
        <source>模型误差（比实测）</source>
        <translation>Model error (against the measurement)</translation>
    </message>
    <message>
        <source>(模型频率 − 实测频率) ÷ 实测频率</source>
        <translation>(model − measured) ÷ measured</translation>
    </message>
    <message>
        <source>次级频率（按实测修正，带顶端）</source>
        <translation>Secondary frequency (corrected to the measurement, loaded)</translation>
    </message>
    <message>
        <source>等效电容按 (模型 ÷ 实测)² 修正后的频率</source>
        <translation>The frequency with the equivalent capacitance corrected by (model ÷ measured)²</translation>
    </message>
    <message>
        <source>初级电感 Lp（线圈，到抽头）</source>
        <translation>Primary Lp (the coil, up to the tap)</translation>
    </message>
    <message>
        <source>引线电感</source>
        <translation>Leads&apos; inductance</translation>
    </message>
    <message>
        <source>直导线（Rosa）：(μ0 ℓ / 2π)(ln(2ℓ / r) − 1)</source>
        <translation>Straight wire (Rosa): (μ0 ℓ / 2π)(ln(2ℓ / r) − 1)</translation>
    </message>
    <message>
        <source>1 ÷ (2π √((Lp + 引线电感) × 电容组))</source>
        <translation>1 ÷ (2π √((Lp + leads&apos; inductance) × bank))</translation>
    </message>
    <message>
        <source>(初级频率 − 按实测修正的次级频率) ÷ 该频率</source>
        <translation>(primary frequency − the secondary&apos;s corrected to the measurement) ÷ the latter</translation>
    </message>
    <message>
        <source>初级（含引线）与电容组谐振在按实测修正的次级频率</source>
        <translation>The primary (with the leads) and the bank resonating at the secondary&apos;s frequency corrected to the measurement</translation>
    </message>
    <message>
        <source>初级（含引线）与电容组谐振在次级频率（场解，带顶端）</source>
        <translation>The primary (with the leads) and the bank resonating at the secondary&apos;s frequency (field solve, loaded)</translation>
    </message>
    <message>
        <source>异步旋转</source>
        <translation>Asynchronous rotary</translation>
    </message>
    <message>
        <source>同步旋转</source>
        <translation>Synchronous rotary</translation>
    </message>
    <message>
        <source>不熄灭（振荡到能量耗尽）</source>
        <translation>No quench (rings down)</translation>
    </message>
    <message>
        <source>第 %1 个凹口</source>
        <translation>Notch %1</translation>
    </message>
    <message>
        <source>在哪里熄灭</source>
        <translation>Quench</translation>
    </message>
    <message>
        <source>初级导体</source>
        <translation>Primary conductor</translation>
    </message>
    <message>
        <source>铜管</source>
        <translation>Copper tube</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>调谐检查没有算出线圈的电场：没有沿绕线的电压和到顶端电极的间距。</source>
        <translation>The tuning window has no field of the coil: no voltage along the winding and no clearances to the top load.</translation>
    </message>
    <message>
        <source>沿绕线的电压分布和到顶端电极的间距来自调谐检查的场解和线圈几何。</source>
        <translation>The voltage along the winding and the clearances to the top load come from the tuning window&apos;s field solve and coil.</translation>
    </message>
</context>
</TS>
