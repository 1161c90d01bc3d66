<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>velra::ui::gear::GearTableModel</name>
    <message>
        <source>重複</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロス</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velra::ui::gear::GearWindow</name>
    <message>
        <source>ギア表 — velra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ギア表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まとめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェーンリングごとにまとめる(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べ替え(&amp;O):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べ替える列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べ替えの向き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>昇順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>降順</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velra::ui::gear::LookupPanel</name>
    <message>
        <source>目標(&amp;T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ギアインチ (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>展開 (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正の数を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近いギア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近いギア: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velra::ui::gear::SetupForm</name>
    <message>
        <source>チェーンリング(&amp;C) (T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェーンリングの歯数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クランクセットのカタログ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スプロケット(&amp;S) (T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スプロケットの歯数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カセットのカタログ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイヤ周長(&amp;W) (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイヤ周長 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1～%2 mm の整数を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイヤサイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クランク長(&amp;K) (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クランク長 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケイデンス(&amp;D) (rpm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケイデンス (rpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1～%2 rpm の整数を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度(&amp;P):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1～%2 の数を入力してください (小数は %3 桁まで)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度の単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メイン画面から取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(カタログから選ぶ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(周長を直接入力)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velra::ui::gear::GearTableModel</name>
    <message>
        <source>チェーンリング (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェーンリングの歯数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スプロケット (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スプロケットの歯数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ギア比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェーンリング ÷ スプロケット。メイン画面のマス目と同じく先頭の4文字で切り捨てて表示します。ほかの数値は切り捨て前の商から計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ギアインチ (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ギア比 × 車輪の直径 (インチ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>展開 (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クランク1回転で進む距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲインレシオ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>車輪の半径 ÷ クランク長 × ギア比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定したケイデンスでの速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケイデンス (rpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定した速度に必要なケイデンス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じチェーンリングで1段重いギアまでの差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マーク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重複: 2 % 以内に別のギアがある / クロス: たすき掛け</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velra::ui::gear::SummaryLine</name>
    <message>
        <source>最も軽いギア %1 in・%2 %3 / 最も重いギア %4 in・%5 %6 / レンジ %7 % / 実質 %8 段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> / 最大ステップ %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
