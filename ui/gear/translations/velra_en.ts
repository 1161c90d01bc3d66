<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>velra::ui::gear::Texts</name>
    <message>
        <source>ギアインチ (in)</source>
        <translation>Gear inches (in)</translation>
    </message>
    <message>
        <source>ギア展開 (m)</source>
        <translation>Development (m)</translation>
    </message>
    <message>
        <source>速度 (%1, %2 rpm)</source>
        <translation>Speed (%1, %2 rpm)</translation>
    </message>
    <message>
        <source>ギアのグラフ</source>
        <translation>Gear chart</translation>
    </message>
    <message>
        <source>各ギアの位置。同じ内容はギア表にあります</source>
        <translation>Where each gear lies. The gear table holds the same figures</translation>
    </message>
    <message>
        <source>クロス</source>
        <comment>the chart&apos;s legend</comment>
        <translation>Cross</translation>
    </message>
    <message>
        <source>重複</source>
        <comment>the chart&apos;s legend</comment>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>%1（%2 m²）</source>
        <translation>%1 (%2 m²)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>姿勢</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>タイヤと路面</source>
        <translation>Tyre and surface</translation>
    </message>
    <message>
        <source>%1の入力エラー</source>
        <translation>%1 input error</translation>
    </message>
    <message>
        <source>登坂速度</source>
        <translation>Climbing speed</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>勾配ごとの速度とケイデンス</source>
        <translation>Speed and cadence by gradient</translation>
    </message>
    <message>
        <source>勾配 (%)</source>
        <translation>Gradient (%)</translation>
    </message>
    <message>
        <source>最も軽いギア (rpm)</source>
        <translation>Easiest gear (rpm)</translation>
    </message>
    <message>
        <source>帯</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>%1 の範囲で入力してください</source>
        <translation>Enter a value in %1</translation>
    </message>
    <message>
        <source>下限より大きくしてください</source>
        <translation>Must be above the lowest cadence</translation>
    </message>
    <message>
        <source>速度 (%1)</source>
        <translation>Speed (%1)</translation>
    </message>
    <message>
        <source>最も軽いギア (in)</source>
        <translation>Lowest gear (in)</translation>
    </message>
    <message>
        <source>最も重いギア (in)</source>
        <translation>Highest gear (in)</translation>
    </message>
    <message>
        <source>レンジ (%)</source>
        <translation>Range (%)</translation>
    </message>
    <message>
        <source>実質段数</source>
        <translation>Distinct gears</translation>
    </message>
    <message>
        <source>最大ステップ (%)</source>
        <translation>Largest step (%)</translation>
    </message>
    <message>
        <source>平均ステップ (%)</source>
        <translation>Mean step (%)</translation>
    </message>
    <message>
        <source>B のギア</source>
        <translation>Gear of B</translation>
    </message>
    <message>
        <source>B (in)</source>
        <translation>B (in)</translation>
    </message>
    <message>
        <source>近い A のギア</source>
        <translation>Nearest gear of A</translation>
    </message>
    <message>
        <source>A (in)</source>
        <translation>A (in)</translation>
    </message>
    <message>
        <source>差 (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>差 (B − A)</source>
        <translation>Difference (B − A)</translation>
    </message>
    <message>
        <source>設定 B: </source>
        <translation>Set-up B: </translation>
    </message>
    <message>
        <source>設定 B</source>
        <translation>Set-up B</translation>
    </message>
    <message>
        <source>比較表</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>比較のまとめ</source>
        <translation>Comparison summary</translation>
    </message>
    <message>
        <source>%1 に書き出せません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>ファイルを作れません</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>書き出し(&amp;L)</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>表をコピー(&amp;C)</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>表を CSV で書き出し(&amp;V)...</source>
        <translation>Export table as CS&amp;V...</translation>
    </message>
    <message>
        <source>CSV で書き出し</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>グラフを PNG で書き出し(&amp;P)...</source>
        <translation>Export chart as &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG で書き出し</source>
        <translation>Export as PNG</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>グラフを SVG で書き出し(&amp;S)...</source>
        <translation>Export chart as &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG で書き出し</source>
        <translation>Export as SVG</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>印刷(&amp;R)...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <source>PDF で書き出し(&amp;D)...</source>
        <translation>Export as P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF で書き出し</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>印刷できません: %1</source>
        <translation>Cannot print: %1</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のディスクです</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>通常のファイルではありません（フォルダー、デバイス、パイプなど）</source>
        <translation>it is not a regular file (but a folder, a device, a pipe or the like)</translation>
    </message>
    <message>
        <source>システムのエラーです（エラー番号 %1）</source>
        <translation>a system error occurred (error number %1)</translation>
    </message>
    <message>
        <source>勾配</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>体重</source>
        <translation>Rider mass</translation>
    </message>
    <message>
        <source>車体重量</source>
        <translation>Bicycle mass</translation>
    </message>
    <message>
        <source>CdA</source>
        <translation>CdA</translation>
    </message>
    <message>
        <source>Crr</source>
        <translation>Crr</translation>
    </message>
    <message>
        <source>標高</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>気温</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>向かい風</source>
        <translation>Head wind</translation>
    </message>
    <message>
        <source>ケイデンス下限</source>
        <translation>Lowest cadence</translation>
    </message>
    <message>
        <source>ケイデンス上限</source>
        <translation>Highest cadence</translation>
    </message>
    <message>
        <source>勾配(&amp;G)</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>出力(&amp;E)</source>
        <translation>&amp;1 Power</translation>
    </message>
    <message>
        <source>上体を起こす</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>ブラケット</source>
        <translation>Hoods</translation>
    </message>
    <message>
        <source>下ハンドル</source>
        <translation>Drops</translation>
    </message>
    <message>
        <source>エアロバー</source>
        <translation>Aero bars</translation>
    </message>
    <message>
        <source>レース用タイヤ・平滑な舗装</source>
        <translation>Racing tyre, smooth asphalt</translation>
    </message>
    <message>
        <source>ロード用タイヤ</source>
        <translation>Road tyre</translation>
    </message>
    <message>
        <source>グラベル</source>
        <translation>Gravel</translation>
    </message>
    <message>
        <source>オフロード</source>
        <translation>Off-road</translation>
    </message>
    <message>
        <source>帯より低い</source>
        <translation>below band</translation>
    </message>
    <message>
        <source>帯内</source>
        <translation>in band</translation>
    </message>
    <message>
        <source>帯より高い</source>
        <translation>above band</translation>
    </message>
    <message>
        <source>数値で指定</source>
        <translation>Typed value</translation>
    </message>
    <message>
        <source>速度 %1 %2</source>
        <translation>Speed %1 %2</translation>
    </message>
    <message>
        <source>この出力では進めません</source>
        <translation>This power does not move the bicycle</translation>
    </message>
    <message>
        <source>ペダルをこがなくても %1 %2 で進みます</source>
        <translation>No pedalling needed: %1 %2 freewheeling</translation>
    </message>
    <message>
        <source>%1 が最適: %2 rpm</source>
        <translation>Best gear %1: %2 rpm</translation>
    </message>
    <message>
        <source>%1 が最も近い: %2 rpm（帯の外）</source>
        <translation>Closest gear %1: %2 rpm (outside the band)</translation>
    </message>
    <message>
        <source>最も軽い %1 でも %2 rpm で帯より低い</source>
        <translation>Even the easiest gear, %1, turns only %2 rpm, below the band</translation>
    </message>
    <message>
        <source>%1。リア %2T 以上かフロント %3T 以下が必要です</source>
        <translation>%1. It needs a largest sprocket of %2T or more, or a smallest chainring of %3T or fewer.</translation>
    </message>
    <message>
        <source>%1。リア %2T 以上が必要です</source>
        <translation>%1. It needs a largest sprocket of %2T or more.</translation>
    </message>
    <message>
        <source>%1。フロント %2T 以下が必要です</source>
        <translation>%1. It needs a smallest chainring of %2T or fewer.</translation>
    </message>
    <message>
        <source>%1。選べる歯数では帯に届きません</source>
        <translation>%1. No tooth count in range reaches the band.</translation>
    </message>
    <message>
        <source>チェーンリング (T)</source>
        <translation>Chainring (T)</translation>
    </message>
    <message>
        <source>チェーンリングの歯数</source>
        <translation>Chainring teeth</translation>
    </message>
    <message>
        <source>スプロケット (T)</source>
        <translation>Sprocket (T)</translation>
    </message>
    <message>
        <source>スプロケットの歯数</source>
        <translation>Sprocket teeth</translation>
    </message>
    <message>
        <source>ギア比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>チェーンリング ÷ スプロケット (内装変速ではそのギアの比を掛けた値)。小数第2位に四捨五入して表示します。ほかの数値と並べ替えは丸める前の比によります。</source>
        <translation>Chainring ÷ sprocket (times the hub gear&apos;s ratio with a hub), rounded half away from zero to two decimals. The other figures and the sorting use the unrounded ratio.</translation>
    </message>
    <message>
        <source>ギア比 × 車輪の直径 (インチ)</source>
        <translation>Ratio × wheel diameter (inches)</translation>
    </message>
    <message>
        <source>展開 (m)</source>
        <translation>Development (m)</translation>
    </message>
    <message>
        <source>クランク1回転で進む距離</source>
        <translation>Distance travelled per crank revolution</translation>
    </message>
    <message>
        <source>ゲインレシオ</source>
        <translation>Gain ratio</translation>
    </message>
    <message>
        <source>車輪の半径 ÷ クランク長 × ギア比</source>
        <translation>Wheel radius ÷ crank length × ratio</translation>
    </message>
    <message>
        <source>設定したケイデンスでの速度</source>
        <translation>Speed at the chosen cadence</translation>
    </message>
    <message>
        <source>ケイデンス (rpm)</source>
        <translation>Cadence (rpm)</translation>
    </message>
    <message>
        <source>設定した速度に必要なケイデンス</source>
        <translation>Cadence needed for the chosen speed</translation>
    </message>
    <message>
        <source>ステップ (%)</source>
        <translation>Step (%)</translation>
    </message>
    <message>
        <source>同じチェーンリングで1段重いギアまでの差</source>
        <translation>Step to the next harder gear on the same chainring</translation>
    </message>
    <message>
        <source>登坂ケイデンス</source>
        <translation>Climbing cadence</translation>
    </message>
    <message>
        <source>登坂の条件で出る速度でのケイデンス (rpm)。帯内: 快適なケイデンスの範囲</source>
        <translation>Cadence (rpm) at the speed of the climb. in band: within the comfortable cadence band</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>重複: 2 % 以内に別のギアがある / クロス: たすき掛け</source>
        <translation>duplicate: another gear within 2 % / cross: cross-chained</translation>
    </message>
    <message>
        <source>重複</source>
        <comment>a row&apos;s mark</comment>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>クロス</source>
        <comment>a row&apos;s mark</comment>
        <translation>cross</translation>
    </message>
    <message>
        <source>%1 帯内</source>
        <translation>%1 in band</translation>
    </message>
    <message>
        <source>ギア表</source>
        <translation>Gear table</translation>
    </message>
    <message>
        <source>まとめ</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>並べ替える列</source>
        <translation>Sort column</translation>
    </message>
    <message>
        <source>向き:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>並べ替えの向き</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>昇順</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降順</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>グラフの横軸</source>
        <translation>Horizontal axis of the chart</translation>
    </message>
    <message>
        <source>ギアインチ</source>
        <translation>Gear inches</translation>
    </message>
    <message>
        <source>ギア展開</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>グラフ(&amp;C)</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>比較(&amp;M)</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <source>%1: チェーンリング %2 / スプロケット %3 / 周長 %4 mm / クランク %5 mm / %6 rpm / %7 %8</source>
        <translation>%1: chainrings %2 / sprockets %3 / circumference %4 mm / crank %5 mm / %6 rpm / %7 %8</translation>
    </message>
    <message>
        <source>目標(&amp;T):</source>
        <translation>&amp;Target:</translation>
    </message>
    <message>
        <source>目標</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>目標の種類</source>
        <translation>Kind of target</translation>
    </message>
    <message>
        <source>正の数を入力してください</source>
        <translation>Enter a positive number</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>近いギア: %1</source>
        <translation>Nearest gears: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ギア設定 (*.velragear);;すべてのファイル (*)</source>
        <translation>Gear set-ups (*.velragear);;All files (*)</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 への変更を保存しますか?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>保存していない設定を保存しますか?</source>
        <translation>Save the set-ups that have not been saved?</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 は読み込めません。
%2</source>
        <translation>%1 cannot be read.
%2</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>入力に誤りがあるため保存できません</source>
        <translation>Cannot save while a field is invalid</translation>
    </message>
    <message>
        <source>%1 に保存できません: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>チェーンリング(&amp;C) (T):</source>
        <translation>&amp;Chainrings (T):</translation>
    </message>
    <message>
        <source>%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)</source>
        <translation>Enter %1 to %2 rings of %3 to %4 teeth each (e.g. 50-34)</translation>
    </message>
    <message>
        <source>クランクセット(&amp;N):</source>
        <translation>Crankset:</translation>
    </message>
    <message>
        <source>クランクセットのカタログ</source>
        <translation>Crankset catalogue</translation>
    </message>
    <message>
        <source>スプロケット(&amp;S) (T):</source>
        <translation>&amp;Sprockets (T):</translation>
    </message>
    <message>
        <source>%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)</source>
        <translation>Enter %1 to %2 sprockets of %3 to %4 teeth each (e.g. 11-12-13)</translation>
    </message>
    <message>
        <source>カセット(&amp;A):</source>
        <translation>Cassette:</translation>
    </message>
    <message>
        <source>カセットのカタログ</source>
        <translation>Cassette catalogue</translation>
    </message>
    <message>
        <source>タイヤ周長(&amp;W) (mm):</source>
        <translation>&amp;Wheel circumference (mm):</translation>
    </message>
    <message>
        <source>タイヤ周長 (mm)</source>
        <translation>Wheel circumference (mm)</translation>
    </message>
    <message>
        <source>タイヤ(&amp;Y):</source>
        <translation>Tyre si&amp;ze:</translation>
    </message>
    <message>
        <source>タイヤサイズ</source>
        <translation>Tyre size</translation>
    </message>
    <message>
        <source>クランク長(&amp;K) (mm):</source>
        <translation>Cran&amp;k length (mm):</translation>
    </message>
    <message>
        <source>クランク長 (mm)</source>
        <translation>Crank length (mm)</translation>
    </message>
    <message>
        <source>内装変速(&amp;J):</source>
        <translation>Internal &amp;hub:</translation>
    </message>
    <message>
        <source>内装変速ハブ</source>
        <translation>Internal-gear hub</translation>
    </message>
    <message>
        <source>内装変速ではチェーンリングとスプロケットを1枚ずつにしてください</source>
        <translation>An internal-gear hub takes one chainring and one sprocket</translation>
    </message>
    <message>
        <source>ケイデンス(&amp;D) (rpm):</source>
        <translation>Ca&amp;dence (rpm):</translation>
    </message>
    <message>
        <source>速度(&amp;P):</source>
        <translation>S&amp;peed:</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>単位(&amp;U):</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>速度の単位</source>
        <translation>Speed unit</translation>
    </message>
    <message>
        <source>メイン画面から取り込む</source>
        <translation>Take from the main window</translation>
    </message>
    <message>
        <source>(カタログから選ぶ)</source>
        <translation>(choose from the catalogue)</translation>
    </message>
    <message>
        <source>%1   %2 mm</source>
        <translation>%1   %2 mm</translation>
    </message>
    <message>
        <source> / 最大ステップ %1 %</source>
        <translation> / largest step %1 %</translation>
    </message>
    <message>
        <source>ギア表 — velra</source>
        <translation>Gear table — velra</translation>
    </message>
    <message>
        <source>%1 %2速</source>
        <translation>%1 gear %2</translation>
    </message>
    <message>
        <source>チェーンリングの数は%1～%2の範囲で入力してください</source>
        <translation>Enter %1 to %2 chainrings</translation>
    </message>
    <message>
        <source>スプロケットの数は%1～%2の範囲で入力してください</source>
        <translation>Enter %1 to %2 sprockets</translation>
    </message>
    <message>
        <source>内装変速の段数は%1～%2の範囲で入力してください</source>
        <translation>Enter a hub of %1 to %2 gears</translation>
    </message>
    <message>
        <source>チェーンリングの歯数は%1～%2の範囲で入力してください</source>
        <translation>Enter chainrings of %1 to %2 teeth</translation>
    </message>
    <message>
        <source>スプロケットの歯数は%1～%2の範囲で入力してください</source>
        <translation>Enter sprockets of %1 to %2 teeth</translation>
    </message>
    <message>
        <source>周長は%1～%2 mmの範囲で入力してください</source>
        <translation>Enter a circumference from %1 to %2 mm</translation>
    </message>
    <message>
        <source>クランク長は%1～%2 mm（%3 mm刻み）の範囲で入力してください</source>
        <translation>Enter a crank length from %1 to %2 mm (in steps of %3 mm)</translation>
    </message>
    <message>
        <source>ケイデンスは%1～%2 rpmの範囲で入力してください</source>
        <translation>Enter a cadence from %1 to %2 rpm</translation>
    </message>
    <message>
        <source>速度は%1～%2 %3の範囲で入力してください</source>
        <translation>Enter a speed from %1 to %2 %3</translation>
    </message>
    <message>
        <source>内装変速のギア比は%1～%2の範囲で入力してください（小さい順）</source>
        <translation>Enter hub ratios from %1 to %2 (lowest first)</translation>
    </message>
    <message>
        <source>内装変速ではチェーンリングを1枚にしてください</source>
        <translation>A hub takes one chainring</translation>
    </message>
    <message>
        <source>内装変速ではスプロケットを1枚にしてください</source>
        <translation>A hub takes one sprocket</translation>
    </message>
    <message>
        <source>NULバイトがあります（%1バイト目）</source>
        <translation>A NUL byte (byte %1)</translation>
    </message>
    <message>
        <source>JSONとして読めません（%1バイト目）</source>
        <translation>Not readable as JSON (byte %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: 同じ項目が2つあります（%2バイト目）</source>
        <translation>&quot;%1&quot;: given twice (byte %2)</translation>
    </message>
    <message>
        <source>項目がありません</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>JSONのオブジェクトではありません</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>このプログラムの設定ファイルではありません</source>
        <translation>not a set-up file of this program</translation>
    </message>
    <message>
        <source>新しい版のファイルです（読めるのは版%1まで）</source>
        <translation>a file of a newer version (this program reads up to version %1)</translation>
    </message>
    <message>
        <source>版の番号ではありません</source>
        <translation>not a version number</translation>
    </message>
    <message>
        <source>知らない項目です</source>
        <translation>an unknown item</translation>
    </message>
    <message>
        <source>整数ではありません</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>整数の配列ではありません</source>
        <translation>not a list of whole numbers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; か &quot;%2&quot; のどちらかにしてください</source>
        <translation>must be &quot;%1&quot; or &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <source>最も軽いギア %1 in・%2 %3 / 最も重いギア %4 in・%5 %6 / レンジ %7 % / 実質 %n 段</source>
        <translation>
            <numerusform>Lowest gear %1 in, %2 %3 / highest gear %4 in, %5 %6 / range %7 % / %n distinct gear</numerusform>
            <numerusform>Lowest gear %1 in, %2 %3 / highest gear %4 in, %5 %6 / range %7 % / %n distinct gears</numerusform>
        </translation>
    </message>
    <message>
        <source>タイヤサイズの周長 %1 mm と違います</source>
        <translation>differs from the tyre size&apos;s circumference, %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>ファイルが大きすぎます（%nバイトまで）</source>
        <translation>
            <numerusform>File too large (at most %n byte)</numerusform>
            <numerusform>File too large (at most %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>入れ子が%n段より深くなっています（%1バイト目）</source>
        <translation>
            <numerusform>Nested deeper than %n level (byte %1)</numerusform>
            <numerusform>Nested deeper than %n levels (byte %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>数ではありません</source>
        <translation>not a number</translation>
    </message>
    <message numerus="yes">
        <source>小数は%n桁までです</source>
        <comment>a file&apos;s value refused</comment>
        <translation>
            <numerusform>at most %n decimal</numerusform>
            <numerusform>at most %n decimals</numerusform>
        </translation>
    </message>
    <message>
        <source>タイヤサイズは「幅-ビード径」で入力してください (例: 37-622)</source>
        <translation>Type the size as width-BSD, e.g. 37-622</translation>
    </message>
    <message>
        <source>タイヤ幅は%1～%2 mmで入力してください</source>
        <translation>The tyre&apos;s width must be %1–%2 mm</translation>
    </message>
    <message>
        <source>ビード径は %1 mm のどれかにしてください</source>
        <translation>The bead-seat diameter must be one of %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>ファイルが大きすぎます（%n バイトまで）</source>
        <translation>
            <numerusform>the file is too large (%n byte at most)</numerusform>
            <numerusform>the file is too large (%n bytes at most)</numerusform>
        </translation>
    </message>
    <message>
        <source>(周長を直接入力: %1 mm)</source>
        <translation>(typed roll-out: %1 mm)</translation>
    </message>
    <message>
        <source>整数として読めません</source>
        <translation>Not a whole number</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「.」）</source>
        <translation>Not a number (decimal mark &quot;.&quot;)</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」か「.」）</source>
        <translation>Not a number (decimal mark &quot;%1&quot; or &quot;.&quot;)</translation>
    </message>
    <message>
        <source>小数は入力できません</source>
        <translation>No decimals</translation>
    </message>
    <message numerus="yes">
        <source>小数は%n桁までです</source>
        <translation>
            <numerusform>At most %n decimal</numerusform>
            <numerusform>At most %n decimals</numerusform>
        </translation>
    </message>
    <message>
        <source>桁が多すぎます</source>
        <translation>Too many digits</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>a reason, then what the field takes</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読めません: %2
ウィンドウは最初の設定で開き、今回の設定は保存されません。セットアップは [ファイル] &gt; [名前を付けて保存] でファイルに保存できます。</source>
        <translation>Cannot read the settings file %1: %2
The window opens with its first settings and keeps none of this session&apos;s. The set-up can be saved to a file with File &gt; Save As.</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません: %2
今回の設定は、次にウィンドウを開いたときには戻りません。セットアップは [ファイル] &gt; [名前を付けて保存] でファイルに保存できます。</source>
        <translation>Cannot save the settings file %1: %2
This session&apos;s settings will not be there the next time the window opens. The set-up can be saved to a file with File &gt; Save As.</translation>
    </message>
    <message numerus="yes">
        <source>保存されていた設定のうち %n 項目は使える値でなかったため、初期値に戻しました: %1</source>
        <translation>
            <numerusform>%n kept setting held no valid value and is back to its default: %1</numerusform>
            <numerusform>%n kept settings held no valid values and are back to their defaults: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パネル</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>取り付けの比較</source>
        <translation>Fit compared</translation>
    </message>
    <message>
        <source>チェーンステー長(&amp;G) (mm):</source>
        <translation>Chainstay len&amp;gth (mm):</translation>
    </message>
    <message>
        <source>チェーンステー長 (mm)</source>
        <translation>Chainstay length (mm)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>set-up, field</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>リアディレイラー</source>
        <translation>Rear derailleur</translation>
    </message>
    <message>
        <source>なし（確かめない）</source>
        <translation>None (not checked)</translation>
    </message>
    <message>
        <source>自分のディレイラーの値を入力</source>
        <translation>Type my derailleur&apos;s figures</translation>
    </message>
    <message>
        <source>リアディレイラー(&amp;E):</source>
        <translation>&amp;1 Rear derailleur:</translation>
    </message>
    <message>
        <source>ディレイラーの最大スプロケット (T)</source>
        <translation>Derailleur&apos;s largest sprocket (T)</translation>
    </message>
    <message>
        <source>ディレイラーのキャパシティ (T)</source>
        <translation>Derailleur&apos;s capacity (T)</translation>
    </message>
    <message>
        <source>取り付けの結果</source>
        <translation>Fit figures</translation>
    </message>
    <message>
        <source>設定を直すと結果が出ます</source>
        <translation>The figures show once the set-up is valid</translation>
    </message>
    <message>
        <source>設定 A</source>
        <translation>Set-up A</translation>
    </message>
    <message>
        <source>数として読めません</source>
        <translation>Not a number</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>road</translation>
    </message>
    <message>
        <source>ロード・ツーリング</source>
        <translation>road touring</translation>
    </message>
    <message>
        <source>ロード・グラベル</source>
        <translation>road/gravel</translation>
    </message>
    <message>
        <source>グラベル（MTB 用ディレイラー）</source>
        <translation>gravel (mountain-bike derailleur)</translation>
    </message>
    <message>
        <source>MTB・グラベル</source>
        <translation>mtb/gravel</translation>
    </message>
    <message>
        <source>MTB</source>
        <translation>mtb</translation>
    </message>
    <message>
        <source>MTB ダウンヒル</source>
        <translation>mtb downhill</translation>
    </message>
    <message>
        <source>MTB フリーライド</source>
        <translation>mtb freeride</translation>
    </message>
    <message>
        <source>ショートケージ</source>
        <translation>short cage</translation>
    </message>
    <message>
        <source>ミディアムケージ</source>
        <translation>medium cage</translation>
    </message>
    <message>
        <source>ロングケージ</source>
        <translation>long cage</translation>
    </message>
    <message>
        <source>ケージ1種</source>
        <translation>one cage</translation>
    </message>
    <message>
        <source>収まる</source>
        <translation>fits</translation>
    </message>
    <message>
        <source>%1 T 超過</source>
        <translation>over by %1 t</translation>
    </message>
    <message>
        <source>%1 %2 T / 上限 %3 T: %4</source>
        <translation>%1 %2 t / limit %3 t: %4</translation>
    </message>
    <message>
        <source>%1 リンク</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>チェーンステー長は%1～%2 mmの範囲で入力してください</source>
        <translation>Enter a chainstay length from %1 to %2 mm</translation>
    </message>
    <message>
        <source>最大スプロケットは%1～%2 Tの範囲で入力してください</source>
        <translation>Enter a largest sprocket of %1 to %2 teeth</translation>
    </message>
    <message>
        <source>キャパシティは%1～%2 Tの範囲で入力してください</source>
        <translation>Enter a capacity of %1 to %2 teeth</translation>
    </message>
    <message>
        <source>ディレイラーの種類は%1～%2番のどれかにしてください</source>
        <translation>The derailleur class must be one of %1 to %2</translation>
    </message>
    <message>
        <source>前の歯数差の上限は%1～%2 Tの範囲で入力してください</source>
        <translation>Enter a front difference limit of %1 to %2 teeth</translation>
    </message>
    <message>
        <source>%1速</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1～%2速</source>
        <translation>%1–%2s</translation>
    </message>
    <message>
        <source>、%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>（前期）</source>
        <translation> (earlier)</translation>
    </message>
    <message>
        <source>（後期）</source>
        <translation> (later)</translation>
    </message>
    <message>
        <source>、クラッチ付き</source>
        <translation>, clutch</translation>
    </message>
    <message>
        <source>スプロケット ≤ %1 T</source>
        <translation>sprocket ≤ %1 t</translation>
    </message>
    <message>
        <source>キャパシティ %1 T</source>
        <translation>capacity %1 t</translation>
    </message>
    <message>
        <source>前の歯数差 ≤ %1 T</source>
        <translation>front difference ≤ %1 t</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>（目安）</source>
        <translation> (typical)</translation>
    </message>
    <message>
        <source>チェーン（巻き付け法）</source>
        <translation>Chain (wrap)</translation>
    </message>
    <message>
        <source>チェーン（公式）</source>
        <translation>Chain (formula)</translation>
    </message>
    <message>
        <source>最短のチェーン</source>
        <translation>Shortest chain</translation>
    </message>
    <message>
        <source>%1（後ろ軸を %2 mm 後ろへ）</source>
        <translation>%1 (axle %2 mm further back)</translation>
    </message>
    <message>
        <source>必要なキャパシティ</source>
        <translation>Capacity needed</translation>
    </message>
    <message>
        <source>キャパシティ</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>最大スプロケット</source>
        <translation>Largest sprocket</translation>
    </message>
    <message>
        <source>前の歯数差</source>
        <translation>Front difference</translation>
    </message>
    <message>
        <source>スキッドパッチ</source>
        <translation>Skid patches</translation>
    </message>
    <message>
        <source>%1 か所（左右どちらの足でも %2 か所）</source>
        <translation>%1 (%2 skidding with either foot forward)</translation>
    </message>
    <message>
        <source>%1 T</source>
        <translation>%1 t</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>チェーン: A %1 / B %2</source>
        <translation>Chain: A %1 / B %2</translation>
    </message>
    <message>
        <source>必要なキャパシティ: A %1 / B %2</source>
        <translation>Capacity needed: A %1 / B %2</translation>
    </message>
    <message>
        <source>取り付け(&amp;M)</source>
        <translation>&amp;Mounting</translation>
    </message>
    <message>
        <source>登坂の最低ケイデンス(&amp;1) (rpm):</source>
        <translation>&amp;1 Lowest cadence on the climb (rpm):</translation>
    </message>
    <message>
        <source>登坂の最低ケイデンス (rpm)</source>
        <translation>Lowest cadence on the climb (rpm)</translation>
    </message>
    <message>
        <source>最高速</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>最高速のケイデンス(&amp;3) (rpm):</source>
        <translation>&amp;3 Cadence at top speed (rpm):</translation>
    </message>
    <message>
        <source>最高速のケイデンス (rpm)</source>
        <translation>Cadence at top speed (rpm)</translation>
    </message>
    <message>
        <source>許せる最大ステップ(&amp;4) (%):</source>
        <translation>&amp;4 Largest step accepted (%):</translation>
    </message>
    <message>
        <source>許せる最大ステップ (%)</source>
        <translation>Largest step accepted (%)</translation>
    </message>
    <message>
        <source>制限なし</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>チェーンリング数(&amp;5):</source>
        <translation>&amp;5 Chainrings:</translation>
    </message>
    <message>
        <source>チェーンリング数</source>
        <translation>Number of chainrings</translation>
    </message>
    <message>
        <source>指定なし</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>段数(&amp;6):</source>
        <translation>&amp;6 Speeds:</translation>
    </message>
    <message>
        <source>リアの段数</source>
        <translation>Rear speeds</translation>
    </message>
    <message>
        <source>用途(&amp;7):</source>
        <translation>&amp;7 Use:</translation>
    </message>
    <message>
        <source>用途</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>変速(&amp;8):</source>
        <translation>&amp;8 Gearing:</translation>
    </message>
    <message>
        <source>変速の方式</source>
        <translation>Kind of gearing</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>外装変速</source>
        <translation>Derailleur</translation>
    </message>
    <message>
        <source>リアディレイラー(&amp;9):</source>
        <translation>&amp;9 Rear derailleur:</translation>
    </message>
    <message>
        <source>リアディレイラーの種類</source>
        <translation>Rear derailleur class</translation>
    </message>
    <message>
        <source>探した結果</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>並び順</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>候補(&amp;0):</source>
        <translation>&amp;0 Candidates:</translation>
    </message>
    <message>
        <source>候補</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>最高速(&amp;2) (%1):</source>
        <translation>&amp;2 Top speed (%1):</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。</source>
        <translation>Climbing at %1 %2, range needed %3 %. %5 of %4 drivetrains qualify.</translation>
    </message>
    <message>
        <source>この指定に合う組み合わせはカタログにありません。</source>
        <translation>The catalogue has no drivetrain of this kind.</translation>
    </message>
    <message numerus="yes">
        <source>条件を満たすものがないため、最も近い %n 通りを近い順に示します。満たさない条件とその差は右端の列にあります。</source>
        <translation>
            <numerusform>None qualifies: the nearest drivetrain; the last column says what it misses and by how much.</numerusform>
            <numerusform>None qualifies: the %n nearest, nearest first; the last column says what each misses and by how much.</numerusform>
        </translation>
    </message>
    <message>
        <source>並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない順、次に歯数の合計の少ない順。</source>
        <translation>Ranked by the smallest largest step, then the least range beyond what is needed, then the fewest teeth in all.</translation>
    </message>
    <message>
        <source>この登坂の出力ではペダルをこがないため、探せません</source>
        <translation>At this power the rider does not pedal the climb, so there is nothing to search for</translation>
    </message>
    <message>
        <source>%1。登坂タブの出力を確かめてください。</source>
        <translation>%1: check the power on the Climbing tab.</translation>
    </message>
    <message>
        <source>登坂タブと設定 A の入力を確かめてください。</source>
        <translation>Check the inputs of the Climbing tab and of set-up A.</translation>
    </message>
    <message>
        <source>登坂 %1 rpm（%2 rpm に %3 足りない）</source>
        <translation>Climb %1 rpm (%3 short of %2 rpm)</translation>
    </message>
    <message>
        <source>最高速 %1 %2（%3 に %4 足りない）</source>
        <translation>Top speed %1 %2 (%4 short of %3)</translation>
    </message>
    <message>
        <source>最大ステップ %1 %（%2 % を %3 超える）</source>
        <translation>Largest step %1 % (%3 over %2 %)</translation>
    </message>
    <message>
        <source>%1 %2 T（%3 T を %4 T 超える）</source>
        <translation>%1 %2 t (%4 t over %3 t)</translation>
    </message>
    <message>
        <source>ドライブトレイン</source>
        <translation>Drivetrain</translation>
    </message>
    <message>
        <source>登坂の最も軽いギア (rpm)</source>
        <translation>Lowest gear on the climb (rpm)</translation>
    </message>
    <message>
        <source>最高速 (%1)</source>
        <translation>Top speed (%1)</translation>
    </message>
    <message>
        <source>必要キャパシティ (T)</source>
        <translation>Capacity needed (T)</translation>
    </message>
    <message>
        <source>チェーン (リンク)</source>
        <translation>Chain (links)</translation>
    </message>
    <message>
        <source>満たさない条件</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>最大ステップは%1～%2 %の範囲で入力するか、空欄にしてください</source>
        <translation>Enter a largest step of %1 to %2 %, or leave it empty</translation>
    </message>
    <message>
        <source>A にする(&amp;G)</source>
        <translation>Chan&amp;ge set-up A to it</translation>
    </message>
    <message>
        <source>選ぶ(&amp;Q)</source>
        <translation>Se&amp;lect</translation>
    </message>
    <message>
        <source>体重(&amp;1)</source>
        <translation>&amp;2 Rider mass</translation>
    </message>
    <message>
        <source>車体重量(&amp;2)</source>
        <translation>&amp;Bicycle mass</translation>
    </message>
    <message>
        <source>向かい風(&amp;3)</source>
        <translation>&amp;3 Head wind</translation>
    </message>
    <message>
        <source>標高(&amp;4)</source>
        <translation>&amp;4 Altitude</translation>
    </message>
    <message>
        <source>気温(&amp;5)</source>
        <translation>&amp;5 Temperature</translation>
    </message>
    <message>
        <source>CdA(&amp;7)</source>
        <translation>&amp;7 CdA</translation>
    </message>
    <message>
        <source>Crr(&amp;9)</source>
        <translation>&amp;8 Crr</translation>
    </message>
    <message>
        <source>ケイデンス下限(&amp;0)</source>
        <translation>&amp;9 Lowest cadence</translation>
    </message>
    <message>
        <source>ケイデンス上限(&amp;H)</source>
        <translation>&amp;0 Highest cadence</translation>
    </message>
    <message>
        <source>姿勢(&amp;6)</source>
        <translation>&amp;6 Position</translation>
    </message>
    <message>
        <source>タイヤと路面(&amp;8)</source>
        <translation>T&amp;yre and surface</translation>
    </message>
    <message>
        <source>A を B にコピー</source>
        <translation>Copy A to B</translation>
    </message>
    <message>
        <source>A と B を入れ替え</source>
        <translation>Exchange A and B</translation>
    </message>
    <message>
        <source>最大スプロケット(&amp;1) (T):</source>
        <translation>&amp;2 Largest sprocket size (T):</translation>
    </message>
    <message>
        <source>キャパシティ(&amp;2) (T):</source>
        <translation>&amp;Quoted capacity (T):</translation>
    </message>
    <message>
        <source>チェーンステー長(&amp;3) (mm):</source>
        <translation>&amp;3 Chainstay length (mm):</translation>
    </message>
    <message>
        <source>リアディレイラー(&amp;4):</source>
        <translation>&amp;4 Rear derailleur:</translation>
    </message>
    <message>
        <source>最大スプロケット(&amp;5) (T):</source>
        <translation>&amp;5 Largest sprocket size (T):</translation>
    </message>
    <message>
        <source>キャパシティ(&amp;6) (T):</source>
        <translation>&amp;6 Quoted capacity (T):</translation>
    </message>
    <message>
        <source>B に入れて比較(&amp;E)</source>
        <translation>Compare as set-up &amp;B</translation>
    </message>
    <message>
        <source>登坂(&amp;I)</source>
        <translation>Cl&amp;imbing</translation>
    </message>
    <message>
        <source>横軸:</source>
        <translation>Horizontal axis:</translation>
    </message>
    <message>
        <source>種類:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>チェーンリング(&amp;B) (T):</source>
        <translation>Chai&amp;nrings (T):</translation>
    </message>
    <message>
        <source>クランクセット:</source>
        <translation>Crankset:</translation>
    </message>
    <message>
        <source>スプロケット(&amp;O) (T):</source>
        <translation>Spr&amp;ockets (T):</translation>
    </message>
    <message>
        <source>カセット:</source>
        <translation>Cassette:</translation>
    </message>
    <message>
        <source>タイヤ周長(&amp;R) (mm):</source>
        <translation>Wheel ci&amp;rcumference (mm):</translation>
    </message>
    <message>
        <source>タイヤ:</source>
        <translation>Tyre size:</translation>
    </message>
    <message>
        <source>クランク長 (mm):</source>
        <translation>Crank length (mm):</translation>
    </message>
    <message>
        <source>内装変速:</source>
        <translation>Internal hub:</translation>
    </message>
    <message>
        <source>ケイデンス(&amp;X) (rpm):</source>
        <translation>C&amp;adence (rpm):</translation>
    </message>
    <message>
        <source>速度(&amp;Z):</source>
        <translation>Sp&amp;eed:</translation>
    </message>
    <message>
        <source>単位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>チェーンリングごとにまとめる</source>
        <translation>Group by chainring</translation>
    </message>
    <message>
        <source>並べ替え:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>ディレイラーの種類の一覧にありません</source>
        <translation>no derailleur class of the list</translation>
    </message>
    <message>
        <source>～</source>
        <comment>between the ends of a range</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>%1 は、開いた後（または保存した後）にほかのプログラムによって変更されています。上書きすると、その変更は失われます。</source>
        <translation>%1 was changed by another program after it was opened or saved here. Overwriting it loses that change.</translation>
    </message>
    <message>
        <source>上書き保存(&amp;O)</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>%1 は、開いた後（または保存した後）に削除されたか、名前が変わっています。</source>
        <translation>%1 was deleted or renamed after it was opened or saved here.</translation>
    </message>
    <message>
        <source>この名前で保存(&amp;S)</source>
        <translation>&amp;Save Under This Name</translation>
    </message>
    <message>
        <source>%1 のあった場所に、ファイルではないもの（フォルダーなど）があります。</source>
        <translation>Something that is not a file (a folder, for instance) is where %1 was.</translation>
    </message>
    <message>
        <source>内装変速ハブのギア比がカタログにありません</source>
        <translation>Its internal-gear hub ratios are not in the catalogue</translation>
    </message>
    <message>
        <source>範囲外です（%1）</source>
        <translation>out of range (%1)</translation>
    </message>
    <message>
        <source>ディレイラーの種類と、入力したディレイラーの値は同時に指定できません</source>
        <translation>a derailleur class and typed derailleur figures exclude each other: give one or the other</translation>
    </message>
    <message>
        <source>印刷しませんでした: 余白の内側に表の1行が収まりません。余白を小さくするか、大きい用紙を選んでください。</source>
        <translation>Nothing was printed: not even one row of the table fits within the margins. Choose smaller margins or a larger paper.</translation>
    </message>
    <message>
        <source>印刷しませんでした: 余白の内側にグラフが収まりません。余白を小さくするか、大きい用紙を選んでください。</source>
        <translation>Nothing was printed: the chart does not fit within the margins. Choose smaller margins or a larger paper.</translation>
    </message>
</context>
</TS>
