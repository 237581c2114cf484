# Rooms, close-up backdrops and full screens (title, instructions, game over, the hills).
from palette import P
from svgkit import Doc, el


def room1():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,250 C150,190 260,230 400,200 C540,170 650,220 800,190 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('path', [('d', 'M0,280 C200,240 300,270 500,250 C620,240 700,260 800,250 L800,480 L0,480 Z'), ('fill', '#8e6a9c'), ('opacity', 0.5)]))
    d.add(el('rect', [('x', 0), ('y', 190), ('width', 24), ('height', 160), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M0,190 L12,176 L24,190 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 26), ('y', 171), ('width', 24), ('height', 179), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M26,171 L38,157 L50,171 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 52), ('y', 175), ('width', 24), ('height', 175), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M52,175 L64,161 L76,175 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 78), ('y', 179), ('width', 24), ('height', 171), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M78,179 L90,165 L102,179 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 104), ('y', 183), ('width', 24), ('height', 167), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M104,183 L116,169 L128,183 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 130), ('y', 187), ('width', 24), ('height', 163), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M130,187 L142,173 L154,187 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 156), ('y', 168), ('width', 24), ('height', 182), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M156,168 L168,154 L180,168 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 182), ('y', 172), ('width', 24), ('height', 178), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M182,172 L194,158 L206,172 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 208), ('y', 176), ('width', 24), ('height', 174), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M208,176 L220,162 L232,176 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 234), ('y', 180), ('width', 24), ('height', 170), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M234,180 L246,166 L258,180 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 260), ('y', 184), ('width', 24), ('height', 166), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M260,184 L272,170 L284,184 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 286), ('y', 188), ('width', 24), ('height', 162), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M286,188 L298,174 L310,188 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 312), ('y', 169), ('width', 24), ('height', 181), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M312,169 L324,155 L336,169 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 338), ('y', 173), ('width', 24), ('height', 177), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M338,173 L350,159 L362,173 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 364), ('y', 177), ('width', 24), ('height', 173), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M364,177 L376,163 L388,177 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 390), ('y', 181), ('width', 24), ('height', 169), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M390,181 L402,167 L414,181 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 416), ('y', 185), ('width', 24), ('height', 165), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M416,185 L428,171 L440,185 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 442), ('y', 189), ('width', 24), ('height', 161), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M442,189 L454,175 L466,189 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 468), ('y', 170), ('width', 24), ('height', 180), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M468,170 L480,156 L492,170 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 494), ('y', 174), ('width', 24), ('height', 176), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M494,174 L506,160 L518,174 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 520), ('y', 178), ('width', 24), ('height', 172), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M520,178 L532,164 L544,178 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 546), ('y', 182), ('width', 24), ('height', 168), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M546,182 L558,168 L570,182 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 572), ('y', 186), ('width', 24), ('height', 164), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M572,186 L584,172 L596,186 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 598), ('y', 190), ('width', 24), ('height', 160), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M598,190 L610,176 L622,190 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 624), ('y', 171), ('width', 24), ('height', 179), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M624,171 L636,157 L648,171 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 650), ('y', 175), ('width', 24), ('height', 175), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M650,175 L662,161 L674,175 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 676), ('y', 179), ('width', 24), ('height', 171), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M676,179 L688,165 L700,179 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 702), ('y', 183), ('width', 24), ('height', 167), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M702,183 L714,169 L726,183 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 728), ('y', 187), ('width', 24), ('height', 163), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M728,187 L740,173 L752,187 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 754), ('y', 168), ('width', 24), ('height', 182), ('fill', P.WOOD), ('rx', 3)]))
    d.add(el('path', [('d', 'M754,168 L766,154 L778,168 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 780), ('y', 172), ('width', 24), ('height', 178), ('fill', P.WOOD_LIGHT), ('rx', 3)]))
    d.add(el('path', [('d', 'M780,172 L792,158 L804,172 Z'), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 0), ('y', 250), ('width', 800), ('height', 10), ('fill', P.WOOD_DARK), ('fill-opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 330), ('width', 800), ('height', 150), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M331,373 C334,363 339,359 345,357'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M404,347 C407,337 412,333 418,331'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M74,359 C77,349 82,345 88,343'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M374,349 C377,339 382,335 388,333'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M519,389 C522,379 527,375 533,373'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M38,357 C41,347 46,343 52,341'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M444,442 C447,432 452,428 458,426'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M71,396 C74,386 79,382 85,380'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M92,443 C95,433 100,429 106,427'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M60,366 C63,356 68,352 74,350'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M228,350 C231,340 236,336 242,334'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M590,436 C593,426 598,422 604,420'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M50,391 C53,381 58,377 64,375'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M47,369 C50,359 55,355 61,353'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M296,442 C299,432 304,428 310,426'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M147,365 C150,355 155,351 161,349'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M584,413 C587,403 592,399 598,397'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M573,381 C576,371 581,367 587,365'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M105,383 C108,373 113,369 119,367'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M381,359 C384,349 389,345 395,343'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M560,351 C563,341 568,337 574,335'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M577,350 C580,340 585,336 591,334'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M633,387 C636,377 641,373 647,371'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M508,444 C511,434 516,430 522,428'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M795,415 C798,405 803,401 809,399'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M476,451 C479,441 484,437 490,435'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M370,411 C373,401 378,397 384,395'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M254,381 C257,371 262,367 268,365'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M715,397 C718,387 723,383 729,381'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M83,411 C86,401 91,397 97,395'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M537,461 C540,451 545,447 551,445'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M351,449 C354,439 359,435 365,433'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M294,353 C297,343 302,339 308,337'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M120,466 C123,456 128,452 134,450'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M428,377 C431,367 436,363 442,361'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M775,422 C778,412 783,408 789,406'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M155,460 C158,450 163,446 169,444'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M431,345 C434,335 439,331 445,329'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M684,354 C687,344 692,340 698,338'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M782,415 C785,405 790,401 796,399'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M348,424 C351,414 356,410 362,408'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M608,462 C611,452 616,448 622,446'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M593,451 C596,441 601,437 607,435'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M70,358 C73,348 78,344 84,342'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M276,456 C279,446 284,442 290,440'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M713,351 C716,341 721,337 727,335'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M62,414 C65,404 70,400 76,398'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M662,449 C665,439 670,435 676,433'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M291,433 C294,423 299,419 305,417'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M684,423 C687,413 692,409 698,407'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M23,453 C26,443 31,439 37,437'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M363,378 C366,368 371,364 377,362'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M625,364 C628,354 633,350 639,348'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M505,350 C508,340 513,336 519,334'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M223,408 C226,398 231,394 237,392'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M132,398 C135,388 140,384 146,382'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M407,435 C410,425 415,421 421,419'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M508,355 C511,345 516,341 522,339'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M170,449 C173,439 178,435 184,433'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M411,406 C414,396 419,392 425,390'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M140,445 C143,435 148,431 154,429'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M563,406 C566,396 571,392 577,390'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M723,441 C726,431 731,427 737,425'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M367,432 C370,422 375,418 381,416'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M236,373 C239,363 244,359 250,357'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M84,380 C87,370 92,366 98,364'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M154,394 C157,384 162,380 168,378'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M674,394 C677,384 682,380 688,378'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M12,459 C15,449 20,445 26,443'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('path', [('d', 'M603,381 C606,371 611,367 617,365'), ('fill', 'none'), ('stroke', P.MOSS_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 160), ('y', 40), ('width', 6), ('height', 160), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M166,46 C200,36 220,60 256,48 L246,66 L256,84 C220,94 200,70 166,80 Z'), ('fill', '#c8402e')]))
    d.add(el('rect', [('x', 640), ('y', 40), ('width', 6), ('height', 160), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M646,46 C680,36 700,60 736,48 L726,66 L736,84 C700,94 680,70 646,80 Z'), ('fill', '#2f64b0')]))
    d.add(el('path', [('d', 'M20,150 C80,140 140,160 200,146 C220,142 226,130 214,126'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M420,130 C480,120 540,140 600,126 C620,122 626,110 614,106'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M250,300 C310,290 370,310 430,296 C450,292 456,280 444,276'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M600,320 C660,310 720,330 780,316 C800,312 806,300 794,296'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def room2():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 40), ('y1', 0), ('x2', 40), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 80), ('y1', 0), ('x2', 80), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 160), ('y1', 0), ('x2', 160), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 200), ('y1', 0), ('x2', 200), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 280), ('y1', 0), ('x2', 280), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 320), ('y1', 0), ('x2', 320), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 400), ('y1', 0), ('x2', 400), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 440), ('y1', 0), ('x2', 440), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 520), ('y1', 0), ('x2', 520), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 560), ('y1', 0), ('x2', 560), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 640), ('y1', 0), ('x2', 640), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 680), ('y1', 0), ('x2', 680), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 760), ('y1', 0), ('x2', 760), ('y2', 370), ('stroke', P.WOOD_DARK), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 40), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M0,40 L400,0 L800,40'), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 14), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('rect', [('x', 234), ('y', 40), ('width', 12), ('height', 330), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 554), ('y', 40), ('width', 12), ('height', 330), ('fill', P.WOOD_DARK)]))
    d.add(el('rect', [('x', 0), ('y', 370), ('width', 800), ('height', 110), ('fill', 'url(#floor)')]))
    d.add(el('line', [('x1', 0), ('y1', 395), ('x2', 800), ('y2', 395), ('stroke', '#2e1c10'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.7)]))
    d.add(el('line', [('x1', 0), ('y1', 425), ('x2', 800), ('y2', 425), ('stroke', '#2e1c10'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.7)]))
    d.add(el('line', [('x1', 0), ('y1', 455), ('x2', 800), ('y2', 455), ('stroke', '#2e1c10'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('opacity', 0.7)]))
    d.add(el('circle', [('cx', 380), ('cy', 130), ('r', 38), ('fill', '#c8402e'), ('stroke', '#2a1c10'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 380), ('cy', 130), ('r', 12), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 3)]))
    d.add(el('line', [('x1', 342), ('y1', 130), ('x2', 418), ('y2', 130), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('circle', [('cx', 470), ('cy', 130), ('r', 38), ('fill', '#2f64b0'), ('stroke', '#2a1c10'), ('stroke-width', 5)]))
    d.add(el('circle', [('cx', 470), ('cy', 130), ('r', 12), ('fill', P.BRASS), ('stroke', '#9c7426'), ('stroke-width', 3)]))
    d.add(el('line', [('x1', 432), ('y1', 130), ('x2', 508), ('y2', 130), ('stroke', '#2a1c10'), ('stroke-width', 4), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M300,40 L300,70 M330,70 L270,70 L280,90 L320,90 Z'), ('fill', '#4a5058'), ('stroke', '#4a5058'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]))
    d.add(el('ellipse', [('cx', 400), ('cy', 330), ('rx', 200), ('ry', 30), ('fill', '#ffb24a'), ('fill-opacity', 0.15)]))
    return d


def room3():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,300 C200,280 600,300 800,285 L800,480 L0,480 Z'), ('fill', '#5f86a0')]))
    d.add(el('path', [('d', 'M0,240 C120,220 220,250 330,232 L330,300 L0,300 Z'), ('fill', '#5f7f45'), ('opacity', 0.7)]))
    d.add(el('rect', [('x', 0), ('y', 210), ('width', 800), ('height', 170), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 80), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 160), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 240), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 320), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 400), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 480), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 560), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 640), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 170), ('width', 50), ('height', 44), ('fill', 'url(#bat)'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -30), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 30), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 90), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 150), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 210), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 270), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 330), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 390), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 450), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 510), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 570), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 630), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 690), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 750), ('y', 230), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 0), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 60), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 120), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 180), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 240), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 300), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 360), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 420), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 480), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 540), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 600), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 660), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 720), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 780), ('y', 260), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', -30), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 30), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 90), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 150), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 210), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 270), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 330), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 390), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 450), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 510), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 570), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 630), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 690), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 750), ('y', 290), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 0), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 60), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 120), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 180), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 240), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 300), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 360), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 420), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 480), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 540), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 600), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 660), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 720), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 780), ('y', 320), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', -30), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 30), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 90), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 150), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 210), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 270), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 330), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 390), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 450), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 510), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 570), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 630), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 690), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 750), ('y', 350), ('width', 58), ('height', 28), ('fill', 'none'), ('rx', 2), ('stroke', P.STONE_DARK), ('stroke-width', 1.5)]))
    d.add(el('rect', [('x', 0), ('y', 375), ('width', 800), ('height', 105), ('fill', P.STONE_DARK)]))
    d.add(el('line', [('x1', 0), ('y1', 375), ('x2', -30), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 50), ('y1', 375), ('x2', 20), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 100), ('y1', 375), ('x2', 70), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 150), ('y1', 375), ('x2', 120), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 200), ('y1', 375), ('x2', 170), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 250), ('y1', 375), ('x2', 220), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 300), ('y1', 375), ('x2', 270), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 350), ('y1', 375), ('x2', 320), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 400), ('y1', 375), ('x2', 370), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 450), ('y1', 375), ('x2', 420), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 500), ('y1', 375), ('x2', 470), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 550), ('y1', 375), ('x2', 520), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 600), ('y1', 375), ('x2', 570), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 650), ('y1', 375), ('x2', 620), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 700), ('y1', 375), ('x2', 670), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('line', [('x1', 750), ('y1', 375), ('x2', 720), ('y2', 480), ('stroke', '#3a3834'), ('stroke-width', 2), ('stroke-linecap', 'round')]))
    d.add(el('path', [('d', 'M40,110 C100,100 160,120 220,106 C240,102 246,90 234,86'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M430,90 C490,80 550,100 610,86 C630,82 636,70 624,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M200,150 C260,140 320,160 380,146 C400,142 406,130 394,126'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def cu_hall():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    return d


def cu_p10():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('g', [('transform', 'translate(90,40) scale(5.166666666666667,4.3125)')],
        el('rect', [('x', 2), ('y', 24), ('width', 116), ('height', 54), ('fill', '#3a5a7a'), ('rx', 5), ('stroke', '#1a2a3a'), ('stroke-width', 3)]) +
        el('path', [('d', 'M2,26 C2,2 118,2 118,26 Z'), ('fill', '#4a6a8a'), ('stroke', '#1a2a3a'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 2), ('y', 38), ('width', 116), ('height', 8), ('fill', '#9c7426')]) +
        el('rect', [('x', 40), ('y', 32), ('width', 40), ('height', 28), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('rect', [('x', 45), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]) +
        el('rect', [('x', 53), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]) +
        el('rect', [('x', 61), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)]) +
        el('rect', [('x', 69), ('y', 40), ('width', 5), ('height', 12), ('fill', P.BRASS)])))
    return d


def cu_p11():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    return d


def cu_p12():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('g', [('transform', 'translate(330,0) scale(2.0,1.2)')],
        el('rect', [('x', 30), ('y', 10), ('width', 10), ('height', 315), ('fill', P.WOOD), ('rx', 3)]) +
        el('rect', [('x', 8), ('y', 40), ('width', 54), ('height', 8), ('fill', P.WOOD_LIGHT), ('rx', 3)]) +
        el('circle', [('cx', 35), ('cy', 10), ('r', 6), ('fill', P.BRASS)]) +
        el('path', [('d', 'M40,60 L62,66 L40,72 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,86 L62,92 L40,98 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,112 L62,118 L40,124 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,138 L62,144 L40,150 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,164 L62,170 L40,176 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,190 L62,196 L40,202 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,216 L62,222 L40,228 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,242 L62,248 L40,254 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M40,268 L62,274 L40,280 Z'), ('fill', '#a09a90'), ('stroke', '#5a5650'), ('stroke-width', 1.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M62,40 C70,30 60,20 70,10'), ('fill', 'none'), ('stroke', '#c8402e'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def cu_p13():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(110,40) scale(4.461538461538462,2.3793103448275863)')],
        el('rect', [('x', 2), ('y', 2), ('width', 126), ('height', 141), ('fill', P.WOOD), ('rx', 6), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('rect', [('x', 12), ('y', 12), ('width', 50), ('height', 120), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('rect', [('x', 68), ('y', 12), ('width', 50), ('height', 120), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('rect', [('x', 50), ('y', 58), ('width', 30), ('height', 28), ('fill', P.IRON_DARK), ('rx', 4), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('circle', [('cx', 56), ('cy', 72), ('r', 2), ('fill', P.BRASS)]) +
        el('circle', [('cx', 62), ('cy', 72), ('r', 2), ('fill', P.BRASS)]) +
        el('circle', [('cx', 68), ('cy', 72), ('r', 2), ('fill', P.BRASS)]) +
        el('circle', [('cx', 74), ('cy', 72), ('r', 2), ('fill', P.BRASS)])))
    return d


def cu_p14():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(90,60) scale(6.2,4.642857142857143)')],
        el('rect', [('x', 2), ('y', 16), ('width', 96), ('height', 52), ('fill', '#7a4a2a'), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('rect', [('x', 2), ('y', 4), ('width', 96), ('height', 18), ('fill', P.WOOD_LIGHT), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('path', [('d', 'M14,36 C24,28 34,44 44,36 M56,36 C66,28 76,44 86,36'), ('fill', 'none'), ('stroke', '#e0c090'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 40), ('y', 18), ('width', 20), ('height', 20), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)])))
    return d


def cu_p15():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(150,30) scale(5.0,3.227272727272727)')],
        el('path', [('d', 'M0,110 L0,30 C0,8 100,8 100,30 L100,110 Z'), ('fill', P.STONE_DARK)]) +
        el('rect', [('x', 10), ('y', 40), ('width', 80), ('height', 62), ('fill', P.WOOD_LIGHT), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('circle', [('cx', 50), ('cy', 71), ('r', 24), ('fill', '#efe6d2'), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('polygon', [('points', '50,50 56,71 50,92 44,71'), ('fill', '#3b4450')]) +
        el('polygon', [('points', '29,71 50,66 71,71 50,76'), ('fill', '#8a8070')])))
    return d


def cu_p16():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('g', [('transform', 'translate(100,50) scale(6.0,3.9411764705882355)')],
        el('rect', [('x', 4), ('y', 30), ('width', 92), ('height', 52), ('fill', P.WOOD), ('rx', 5), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('path', [('d', 'M4,32 C4,6 96,6 96,32 Z'), ('fill', P.WOOD_LIGHT), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 4), ('y', 44), ('width', 92), ('height', 8), ('fill', '#4a5058')]) +
        el('rect', [('x', 42), ('y', 36), ('width', 16), ('height', 20), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('circle', [('cx', 50), ('cy', 46), ('r', 3), ('fill', P.BRASS)]) +
        el('line', [('x1', 20), ('y1', 14), ('x2', 20), ('y2', 80), ('stroke', '#4a5058'), ('stroke-width', 4), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 80), ('y1', 14), ('x2', 80), ('y2', 80), ('stroke', '#4a5058'), ('stroke-width', 4), ('stroke-linecap', 'round')])))
    return d


def cu_p17():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    return d


def cu_p18():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('g', [('transform', 'translate(110,40) scale(5.2727272727272725,3.0)')],
        el('g', [('transform', 'translate(5,12) scale(0.9)')],
            el('rect', [('x', 10), ('y', 40), ('width', 90), ('height', 72), ('fill', '#4a5058'), ('rx', 5), ('stroke', P.IRON_DARK), ('stroke-width', 3)]) +
            el('path', [('d', 'M0,40 L110,40 L98,20 L12,20 Z'), ('fill', '#6e7680'), ('stroke', P.IRON_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
            el('path', [('d', 'M30,20 C24,8 40,4 36,-6 C50,4 52,12 56,8 C60,0 70,-2 70,-8 C82,6 84,14 80,20 Z'), ('fill', '#f08a24')]) +
            el('rect', [('x', 38), ('y', 58), ('width', 34), ('height', 30), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
            el('circle', [('cx', 45), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
            el('circle', [('cx', 52), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
            el('circle', [('cx', 59), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]) +
            el('circle', [('cx', 66), ('cy', 73), ('r', 2.5), ('fill', P.BRASS)]))))
    return d


def cu_p19():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('rect', [('x', 0), ('y', 250), ('width', 800), ('height', 230), ('fill', '#77736c')]))
    d.add(el('g', [('transform', 'translate(242.85714285714286,140.0) scale(3.142857142857143)')],
        el('ellipse', [('cx', 50), ('cy', 48), ('rx', 46), ('ry', 20), ('fill', '#7a5a34')]) +
        el('ellipse', [('cx', 50), ('cy', 42), ('rx', 36), ('ry', 12), ('fill', '#4a3018')]) +
        el('path', [('d', 'M6,50 C16,36 26,58 36,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M14,53 C24,36 34,58 44,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M22,56 C32,36 42,58 52,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M30,50 C40,36 50,58 60,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M38,53 C48,36 58,58 68,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M46,56 C56,36 66,58 76,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M54,50 C64,36 74,58 84,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M62,53 C72,36 82,58 92,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M70,56 C80,36 90,58 100,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M78,50 C88,36 98,58 108,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M86,53 C96,36 106,58 116,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M94,56 C104,36 114,58 124,44'), ('fill', 'none'), ('stroke', '#a88656'), ('stroke-width', 2.5), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def cu_p20():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(195.45454545454547,90.0) scale(2.727272727272727)')],
        el('ellipse', [('cx', 75), ('cy', 88), ('rx', 72), ('ry', 20), ('fill', P.STONE_DARK)]) +
        el('ellipse', [('cx', 75), ('cy', 84), ('rx', 66), ('ry', 16), ('fill', '#2a2420')]) +
        el('ellipse', [('cx', 9), ('cy', 86), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 14.023950854255077), ('cy', 88.29610059419053), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 28.330952441687863), ('cy', 90.24264068711929), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 49.74289346390407), ('cy', 91.54327719506772), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 75), ('cy', 92), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 100.25710653609592), ('cy', 91.54327719506772), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 121.66904755831213), ('cy', 90.24264068711929), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 135.97604914574492), ('cy', 88.29610059419053), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('ellipse', [('cx', 141), ('cy', 86), ('rx', 10), ('ry', 7), ('fill', '#9a958c'), ('stroke', P.STONE_DARK), ('stroke-width', 2)]) +
        el('path', [('d', 'M50,84 C40,60 60,50 56,30 C70,44 66,56 76,62 C78,46 86,40 84,20 C100,40 104,62 96,84 Z'), ('fill', '#f08a24')]) +
        el('path', [('d', 'M62,84 C58,70 68,64 68,52 C76,62 76,70 82,72 C86,66 88,62 88,56 C94,68 94,76 88,84 Z'), ('fill', '#ffd25a')]) +
        el('path', [('d', 'M70,18 C60,8 80,2 72,-10'), ('fill', 'none'), ('stroke', '#d0ccc4'), ('stroke-width', 4), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.6)])))
    return d


def cu_p21():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('ellipse', [('cx', 400), ('cy', 385), ('rx', 280), ('ry', 18), ('fill', '#000000'), ('fill-opacity', 0.25)]))
    d.add(el('g', [('transform', 'translate(190.0,62.0) scale(3.0)')],
        el('path', [('d', 'M6,58 C20,8 120,8 134,58 Z'), ('fill', '#d9b45e'), ('stroke', '#9c7a2c'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M20,54 C24,34 28,26 30,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M34,54 C38,34 42,26 44,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M48,54 C52,34 56,26 58,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M62,54 C66,34 70,26 72,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M76,54 C80,34 84,26 86,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M90,54 C94,34 98,26 100,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M104,54 C108,34 112,26 114,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M118,54 C122,34 126,26 128,22'), ('fill', 'none'), ('stroke', '#b8913e'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 4), ('y', 54), ('width', 132), ('height', 22), ('fill', P.WOOD_LIGHT), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('circle', [('cx', 34), ('cy', 84), ('r', 22), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 7)]) +
        el('circle', [('cx', 34), ('cy', 84), ('r', 5), ('fill', P.WOOD_DARK)]) +
        el('circle', [('cx', 106), ('cy', 84), ('r', 22), ('fill', 'none'), ('stroke', P.WOOD_DARK), ('stroke-width', 7)]) +
        el('circle', [('cx', 106), ('cy', 84), ('r', 5), ('fill', P.WOOD_DARK)])))
    return d


def cu_p22():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def cu_p23():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('g', [('transform', 'translate(160,30) scale(6.4,1.7317073170731707)')],
        el('rect', [('x', 2), ('y', 2), ('width', 71), ('height', 201), ('fill', '#6a4a3a'), ('rx', 6), ('stroke', P.WOOD_DARK), ('stroke-width', 3)]) +
        el('rect', [('x', 10), ('y', 12), ('width', 55), ('height', 182), ('fill', '#7e5a44'), ('rx', 4), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('path', [('d', 'M18,60 C30,40 50,40 58,30 L62,36 C52,48 34,52 24,68 Z'), ('fill', '#e8dcc0'), ('stroke', '#8a7a5a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 22), ('y', 100), ('width', 32), ('height', 30), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('circle', [('cx', 28), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 35), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 42), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)]) +
        el('circle', [('cx', 49), ('cy', 115), ('r', 2.5), ('fill', P.BRASS)])))
    return d


def cu_p24():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(80,50) scale(5.818181818181818,4.466666666666667)')],
        el('rect', [('x', 2), ('y', 10), ('width', 106), ('height', 63), ('fill', '#5a626c'), ('rx', 5), ('stroke', P.IRON_DARK), ('stroke-width', 3)]) +
        el('rect', [('x', 2), ('y', 2), ('width', 106), ('height', 16), ('fill', '#6e7680'), ('rx', 4), ('stroke', P.IRON_DARK), ('stroke-width', 3)]) +
        el('circle', [('cx', 10), ('cy', 26), ('r', 3), ('fill', '#c0c6cc')]) +
        el('circle', [('cx', 10), ('cy', 64), ('r', 3), ('fill', '#c0c6cc')]) +
        el('circle', [('cx', 100), ('cy', 26), ('r', 3), ('fill', '#c0c6cc')]) +
        el('circle', [('cx', 100), ('cy', 64), ('r', 3), ('fill', '#c0c6cc')]) +
        el('rect', [('x', 36), ('y', 30), ('width', 38), ('height', 26), ('fill', P.IRON_DARK), ('rx', 3), ('stroke', P.BRASS), ('stroke-width', 2)]) +
        el('rect', [('x', 40), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]) +
        el('rect', [('x', 46), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]) +
        el('rect', [('x', 52), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]) +
        el('rect', [('x', 58), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]) +
        el('rect', [('x', 64), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)]) +
        el('rect', [('x', 70), ('y', 38), ('width', 4), ('height', 10), ('fill', P.BRASS)])))
    return d


def cu_p25():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def cu_p5():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('ellipse', [('cx', 400), ('cy', 380), ('rx', 170), ('ry', 18), ('fill', '#000000'), ('fill-opacity', 0.25)]))
    d.add(el('g', [('transform', 'translate(257.0,55.0) scale(4.4)')],
        el('path', [('d', 'M6,6 C0,38 0,40 6,72 L59,72 C65,40 65,38 59,6 Z'), ('fill', P.WOOD_LIGHT), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('ellipse', [('cx', 32.5), ('cy', 6), ('rx', 26.5), ('ry', 5), ('fill', '#b07a4a'), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('rect', [('x', 2), ('y', 22), ('width', 61), ('height', 6), ('fill', '#4a5058')]) +
        el('rect', [('x', 2), ('y', 52), ('width', 61), ('height', 6), ('fill', '#4a5058')]) +
        el('line', [('x1', 22), ('y1', 10), ('x2', 20), ('y2', 70), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 43), ('y1', 10), ('x2', 45), ('y2', 70), ('stroke', P.WOOD), ('stroke-width', 2), ('stroke-linecap', 'round')])))
    return d


def cu_p6():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    d.add(el('ellipse', [('cx', 400), ('cy', 382), ('rx', 150), ('ry', 18), ('fill', '#000000'), ('fill-opacity', 0.25)]))
    d.add(el('g', [('transform', 'translate(261.33333333333337,65.0) scale(4.266666666666667)')],
        el('path', [('d', 'M4,14 L12,72 L53,72 L61,14 Z'), ('fill', '#c8a05a'), ('stroke', '#7a5a24'), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('line', [('x1', 8), ('y1', 22), ('x2', 57), ('y2', 22), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 8), ('y1', 32), ('x2', 57), ('y2', 32), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 8), ('y1', 42), ('x2', 57), ('y2', 42), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 8), ('y1', 52), ('x2', 57), ('y2', 52), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 8), ('y1', 62), ('x2', 57), ('y2', 62), ('stroke', '#7a5a24'), ('stroke-width', 2), ('stroke-linecap', 'round')]) +
        el('ellipse', [('cx', 32.5), ('cy', 14), ('rx', 29), ('ry', 6), ('fill', '#a8803a'), ('stroke', '#7a5a24'), ('stroke-width', 2)])))
    return d


def cu_p7():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(335.47169811320754,20.0) scale(1.4339622641509433)')],
        el('rect', [('x', 4), ('y', 0), ('width', 10), ('height', 265), ('fill', P.WOOD), ('rx', 2)]) +
        el('rect', [('x', 76), ('y', 0), ('width', 10), ('height', 265), ('fill', P.WOOD), ('rx', 2)]) +
        el('rect', [('x', 0), ('y', 10), ('width', 90), ('height', 10), ('fill', P.WOOD_LIGHT), ('rx', 2)]) +
        el('rect', [('x', 0), ('y', 150), ('width', 90), ('height', 10), ('fill', P.WOOD_LIGHT), ('rx', 2)]) +
        el('rect', [('x', 16), ('y', 22), ('width', 58), ('height', 21), ('fill', '#c8402e')]) +
        el('rect', [('x', 16), ('y', 43), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]) +
        el('rect', [('x', 16), ('y', 64), ('width', 58), ('height', 21), ('fill', '#2f64b0')]) +
        el('rect', [('x', 16), ('y', 85), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]) +
        el('rect', [('x', 16), ('y', 106), ('width', 58), ('height', 21), ('fill', '#3c9a48')]) +
        el('rect', [('x', 16), ('y', 127), ('width', 58), ('height', 21), ('fill', '#e8d8a8')]) +
        el('line', [('x1', 18), ('y1', 160), ('x2', 18), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 24), ('y1', 160), ('x2', 24), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 30), ('y1', 160), ('x2', 30), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 36), ('y1', 160), ('x2', 36), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 42), ('y1', 160), ('x2', 42), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 48), ('y1', 160), ('x2', 48), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 54), ('y1', 160), ('x2', 54), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 60), ('y1', 160), ('x2', 60), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 66), ('y1', 160), ('x2', 66), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('line', [('x1', 72), ('y1', 160), ('x2', 72), ('y2', 240), ('stroke', '#d8c89a'), ('stroke-width', 1.5), ('stroke-linecap', 'round')]) +
        el('rect', [('x', 14), ('y', 236), ('width', 62), ('height', 10), ('fill', '#8a7a62'), ('rx', 3)])))
    return d


def cu_p8():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#wall)')]))
    d.add(el('line', [('x1', 0), ('y1', 0), ('x2', 0), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 60), ('y1', 0), ('x2', 60), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 120), ('y1', 0), ('x2', 120), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 180), ('y1', 0), ('x2', 180), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 240), ('y1', 0), ('x2', 240), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 300), ('y1', 0), ('x2', 300), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 360), ('y1', 0), ('x2', 360), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 420), ('y1', 0), ('x2', 420), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 480), ('y1', 0), ('x2', 480), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 540), ('y1', 0), ('x2', 540), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 600), ('y1', 0), ('x2', 600), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 660), ('y1', 0), ('x2', 660), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 720), ('y1', 0), ('x2', 720), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('line', [('x1', 780), ('y1', 0), ('x2', 780), ('y2', 380), ('stroke', P.WOOD_DARK), ('stroke-width', 3), ('stroke-linecap', 'round'), ('opacity', 0.6)]))
    d.add(el('rect', [('x', 0), ('y', 380), ('width', 800), ('height', 100), ('fill', 'url(#floor)')]))
    d.add(el('g', [('transform', 'translate(120,60) scale(4.3076923076923075,2.4615384615384617)')],
        el('rect', [('x', 0), ('y', 60), ('width', 130), ('height', 10), ('fill', P.WOOD), ('rx', 2), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('rect', [('x', 0), ('y', 120), ('width', 130), ('height', 10), ('fill', P.WOOD), ('rx', 2), ('stroke', P.WOOD_DARK), ('stroke-width', 2)]) +
        el('path', [('d', 'M12,60 C4,40 10,22 22,20 L34,20 C46,22 50,40 42,60 Z'), ('fill', '#b4643a'), ('stroke', '#6a3418'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('rect', [('x', 60), ('y', 26), ('width', 26), ('height', 34), ('fill', '#8a9aa2'), ('rx', 6), ('stroke', '#4a5a62'), ('stroke-width', 2)]) +
        el('path', [('d', 'M96,60 L100,30 L122,30 L126,60 Z'), ('fill', '#d8c89a'), ('stroke', '#8a7a4a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')]) +
        el('path', [('d', 'M20,120 C14,100 30,88 44,88 C58,88 72,100 66,120 Z'), ('fill', '#6a8a5a'), ('stroke', '#3a5a2a'), ('stroke-width', 2), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round')])))
    return d


def cu_p9():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def cu_tower():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#bat)')]))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 0), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 45), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 90), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 135), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 180), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 225), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 270), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', -45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 45), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 135), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 225), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 315), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 405), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 495), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 585), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 675), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 765), ('y', 315), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 90), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 180), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 270), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 360), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 450), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 540), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 630), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 720), ('y', 360), ('width', 88), ('height', 43), ('fill', 'none'), ('rx', 3), ('stroke', P.STONE_DARK), ('stroke-width', 2)]))
    d.add(el('rect', [('x', 0), ('y', 385), ('width', 800), ('height', 95), ('fill', P.STONE_DARK)]))
    return d


def cu_yard():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C200,160 500,210 800,170 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('rect', [('x', 0), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 40), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 80), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 120), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 160), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 200), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 240), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 280), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 320), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 360), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 400), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 440), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 480), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 520), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 560), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 600), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 640), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 680), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 720), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD), ('rx', 4)]))
    d.add(el('rect', [('x', 760), ('y', 60), ('width', 38), ('height', 300), ('fill', P.WOOD_LIGHT), ('rx', 4)]))
    d.add(el('rect', [('x', 0), ('y', 340), ('width', 800), ('height', 140), ('fill', 'url(#grass)')]))
    d.add(el('path', [('d', 'M30,120 C90,110 150,130 210,116 C230,112 236,100 224,96'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,90 C580,80 640,100 700,86 C720,82 726,70 714,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def hills_view():
    d = Doc(460, 330)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M0,200 C120,150 260,190 460,140 L460,330 L0,330 Z'), ('fill', '#7d9a5a')]))
    d.add(el('path', [('d', 'M0,260 C150,220 300,260 460,230 L460,330 L0,330 Z'), ('fill', '#5f7f45')]))
    d.add(el('circle', [('cx', 340), ('cy', 110), ('r', 34), ('fill', '#ffe08a')]))
    d.add(el('path', [('d', 'M30,90 C90,80 150,100 210,86 C230,82 236,70 224,66'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M200,60 C260,50 320,70 380,56 C400,52 406,40 394,36'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def title():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('circle', [('cx', 700), ('cy', 90), ('r', 40), ('fill', '#ffe8a0'), ('fill-opacity', 0.9)]))
    d.add(el('path', [('d', 'M0,360 C160,330 300,250 520,200 C640,176 720,190 800,210 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('path', [('d', 'M0,410 C200,370 600,360 800,390 L800,480 L0,480 Z'), ('fill', '#5f7f45')]))
    d.add(el('path', [('d', 'M0,450 C250,420 550,420 800,450 L800,480 L0,480 Z'), ('fill', '#44603a')]))
    d.add(el('rect', [('x', 572), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 586), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 600), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 614), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 628), ('y', 164), ('width', 12), ('height', 50), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 642), ('y', 158), ('width', 12), ('height', 56), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 656), ('y', 163), ('width', 12), ('height', 51), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 670), ('y', 157), ('width', 12), ('height', 57), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 684), ('y', 162), ('width', 12), ('height', 52), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 698), ('y', 156), ('width', 12), ('height', 58), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 712), ('y', 161), ('width', 12), ('height', 53), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 726), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 740), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 754), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 768), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 650), ('y', 120), ('width', 40), ('height', 90), ('fill', '#77736c'), ('rx', 3)]))
    d.add(el('path', [('d', 'M644,120 L670,94 L696,120 Z'), ('fill', P.STONE_DARK)]))
    d.add(el('rect', [('x', 668), ('y', 64), ('width', 4), ('height', 34), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M672,66 C690,60 702,74 722,66 L716,78 L722,90 C702,96 690,84 672,90 Z'), ('fill', '#c8402e')]))
    d.add(el('path', [('d', 'M30,200 C90,190 150,210 210,196 C230,192 236,180 224,176'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M120,290 C180,280 240,300 300,286 C320,282 326,270 314,266'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M380,150 C440,140 500,160 560,146 C580,142 586,130 574,126'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,300 C580,290 640,310 700,296 C720,292 726,280 714,276'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M260,60 C320,50 380,70 440,56 C460,52 466,40 454,36'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    return d


def instructions():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('circle', [('cx', 700), ('cy', 90), ('r', 40), ('fill', '#ffe8a0'), ('fill-opacity', 0.9)]))
    d.add(el('path', [('d', 'M0,360 C160,330 300,250 520,200 C640,176 720,190 800,210 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('path', [('d', 'M0,410 C200,370 600,360 800,390 L800,480 L0,480 Z'), ('fill', '#5f7f45')]))
    d.add(el('path', [('d', 'M0,450 C250,420 550,420 800,450 L800,480 L0,480 Z'), ('fill', '#44603a')]))
    d.add(el('rect', [('x', 572), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 586), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 600), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 614), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 628), ('y', 164), ('width', 12), ('height', 50), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 642), ('y', 158), ('width', 12), ('height', 56), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 656), ('y', 163), ('width', 12), ('height', 51), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 670), ('y', 157), ('width', 12), ('height', 57), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 684), ('y', 162), ('width', 12), ('height', 52), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 698), ('y', 156), ('width', 12), ('height', 58), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 712), ('y', 161), ('width', 12), ('height', 53), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 726), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 740), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 754), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 768), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 650), ('y', 120), ('width', 40), ('height', 90), ('fill', '#77736c'), ('rx', 3)]))
    d.add(el('path', [('d', 'M644,120 L670,94 L696,120 Z'), ('fill', P.STONE_DARK)]))
    d.add(el('rect', [('x', 668), ('y', 64), ('width', 4), ('height', 34), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M672,66 C690,60 702,74 722,66 L716,78 L722,90 C702,96 690,84 672,90 Z'), ('fill', '#c8402e')]))
    d.add(el('path', [('d', 'M30,200 C90,190 150,210 210,196 C230,192 236,180 224,176'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M120,290 C180,280 240,300 300,286 C320,282 326,270 314,266'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M380,150 C440,140 500,160 560,146 C580,142 586,130 574,126'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,300 C580,290 640,310 700,296 C720,292 726,280 714,276'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M260,60 C320,50 380,70 440,56 C460,52 466,40 454,36'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('rect', [('x', 60), ('y', 40), ('width', 680), ('height', 400), ('fill', '#2a1c10'), ('rx', 18), ('stroke', P.BRASS), ('stroke-width', 4), ('fill-opacity', 0.88)]))
    return d


def gover():
    d = Doc(800, 480)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.add(el('rect', [('x', 0), ('y', 0), ('width', 800), ('height', 480), ('fill', 'url(#sky)')]))
    d.add(el('path', [('d', 'M60,90 C90,66 130,66 150,84 C170,70 210,80 210,96 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M330,60 C360,36 400,36 420,54 C440,40 480,50 480,66 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('path', [('d', 'M560,100 C590,76 630,76 650,94 C670,80 710,90 710,106 Z'), ('fill', P.WHITE), ('opacity', 0.8)]))
    d.add(el('circle', [('cx', 700), ('cy', 90), ('r', 40), ('fill', '#ffe8a0'), ('fill-opacity', 0.9)]))
    d.add(el('path', [('d', 'M0,360 C160,330 300,250 520,200 C640,176 720,190 800,210 L800,480 L0,480 Z'), ('fill', '#7d9a5a')]))
    d.add(el('path', [('d', 'M0,410 C200,370 600,360 800,390 L800,480 L0,480 Z'), ('fill', '#5f7f45')]))
    d.add(el('path', [('d', 'M0,450 C250,420 550,420 800,450 L800,480 L0,480 Z'), ('fill', '#44603a')]))
    d.add(el('rect', [('x', 572), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 586), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 600), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 614), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 628), ('y', 164), ('width', 12), ('height', 50), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 642), ('y', 158), ('width', 12), ('height', 56), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 656), ('y', 163), ('width', 12), ('height', 51), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 670), ('y', 157), ('width', 12), ('height', 57), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 684), ('y', 162), ('width', 12), ('height', 52), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 698), ('y', 156), ('width', 12), ('height', 58), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 712), ('y', 161), ('width', 12), ('height', 53), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 726), ('y', 166), ('width', 12), ('height', 48), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 740), ('y', 160), ('width', 12), ('height', 54), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 754), ('y', 165), ('width', 12), ('height', 49), ('fill', P.WOOD), ('rx', 2)]))
    d.add(el('rect', [('x', 768), ('y', 159), ('width', 12), ('height', 55), ('fill', P.WOOD_LIGHT), ('rx', 2)]))
    d.add(el('rect', [('x', 650), ('y', 120), ('width', 40), ('height', 90), ('fill', '#77736c'), ('rx', 3)]))
    d.add(el('path', [('d', 'M644,120 L670,94 L696,120 Z'), ('fill', P.STONE_DARK)]))
    d.add(el('rect', [('x', 668), ('y', 64), ('width', 4), ('height', 34), ('fill', P.WOOD_DARK)]))
    d.add(el('path', [('d', 'M672,66 C690,60 702,74 722,66 L716,78 L722,90 C702,96 690,84 672,90 Z'), ('fill', '#c8402e')]))
    d.add(el('path', [('d', 'M30,200 C90,190 150,210 210,196 C230,192 236,180 224,176'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M120,290 C180,280 240,300 300,286 C320,282 326,270 314,266'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M380,150 C440,140 500,160 560,146 C580,142 586,130 574,126'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M520,300 C580,290 640,310 700,296 C720,292 726,280 714,276'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('path', [('d', 'M260,60 C320,50 380,70 440,56 C460,52 466,40 454,36'), ('fill', 'none'), ('stroke', P.WHITE), ('stroke-width', 3), ('stroke-linecap', 'round'), ('stroke-linejoin', 'round'), ('opacity', 0.55)]))
    d.add(el('rect', [('x', 170), ('y', 50), ('width', 460), ('height', 390), ('fill', '#2a1c10'), ('rx', 18), ('stroke', P.BRASS), ('stroke-width', 4), ('fill-opacity', 0.88)]))
    return d


def tapestry():
    d = Doc(300, 330)
    d.define('sky', el('linearGradient', [('id', 'sky'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.SKY)]) +
        el('stop', [('offset', 1), ('stop-color', P.SKY_PALE)])))
    d.define('grass', el('linearGradient', [('id', 'grass'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TURF)]) +
        el('stop', [('offset', 1), ('stop-color', P.MOSS)])))
    d.define('wall', el('linearGradient', [('id', 'wall'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.TIMBER)]) +
        el('stop', [('offset', 1), ('stop-color', P.WOOD_DEEP)])))
    d.define('floor', el('linearGradient', [('id', 'floor'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.OAK)]) +
        el('stop', [('offset', 1), ('stop-color', P.BARK)])))
    d.define('bat', el('linearGradient', [('id', 'bat'), ('x1', 0), ('y1', 0), ('x2', 0), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_PALE)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('stn', el('linearGradient', [('id', 'stn'), ('x1', 0), ('y1', 0), ('x2', 1), ('y2', 1)],
        el('stop', [('offset', 0), ('stop-color', P.STONE_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.STONE)])))
    d.define('glb', el('radialGradient', [('id', 'glb'), ('cx', 0.4), ('cy', 0.35), ('r', 0.65)],
        el('stop', [('offset', 0), ('stop-color', P.GOLD_LIGHT)]) +
        el('stop', [('offset', 1), ('stop-color', P.BRASS_DARK)])))
    d.add(el('rect', [('x', 10), ('y', 20), ('width', 280), ('height', 300), ('fill', '#7a2a3a'), ('rx', 6), ('stroke', '#3a1018'), ('stroke-width', 5)]))
    d.add(el('rect', [('x', 24), ('y', 34), ('width', 252), ('height', 272), ('fill', '#92384a'), ('rx', 4), ('stroke', P.BRASS), ('stroke-width', 3)]))
    d.add(el('rect', [('x', 0), ('y', 8), ('width', 300), ('height', 16), ('fill', P.WOOD_DARK), ('rx', 6)]))
    d.add(el('path', [('d', 'M20,320 L26,340 L32,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M44,320 L50,340 L56,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M68,320 L74,340 L80,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M92,320 L98,340 L104,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M116,320 L122,340 L128,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M140,320 L146,340 L152,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M164,320 L170,340 L176,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M188,320 L194,340 L200,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M212,320 L218,340 L224,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M236,320 L242,340 L248,320'), ('fill', '#3a1018')]))
    d.add(el('path', [('d', 'M260,320 L266,340 L272,320'), ('fill', '#3a1018')]))
    return d


PICTURES = {
    'room1': room1,
    'room2': room2,
    'room3': room3,
    'cu_hall': cu_hall,
    'cu_p10': cu_p10,
    'cu_p11': cu_p11,
    'cu_p12': cu_p12,
    'cu_p13': cu_p13,
    'cu_p14': cu_p14,
    'cu_p15': cu_p15,
    'cu_p16': cu_p16,
    'cu_p17': cu_p17,
    'cu_p18': cu_p18,
    'cu_p19': cu_p19,
    'cu_p20': cu_p20,
    'cu_p21': cu_p21,
    'cu_p22': cu_p22,
    'cu_p23': cu_p23,
    'cu_p24': cu_p24,
    'cu_p25': cu_p25,
    'cu_p5': cu_p5,
    'cu_p6': cu_p6,
    'cu_p7': cu_p7,
    'cu_p8': cu_p8,
    'cu_p9': cu_p9,
    'cu_tower': cu_tower,
    'cu_yard': cu_yard,
    'hills_view': hills_view,
    'title': title,
    'instructions': instructions,
    'gover': gover,
    'tapestry': tapestry,
}
